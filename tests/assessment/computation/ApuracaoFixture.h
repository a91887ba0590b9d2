/*
 * Gives each test its own SQLite database in memory and short calls to fill and query it. SetUp
 * opens the handle, fixes user and clock, hands the handle to the Connection and inserts companies
 * and history codes. Tests then add assessments, invoice items and adjustment lines, run the
 * module through db() and read the outcome with conta and valor. Raw scripts and Connection
 * statements work on the same handle, so each sees the rows of the other. An assessment must be
 * written before its IPI lines, which take the company from it.
 */
#pragma once
// A fresh in-memory ERP database on a module connection, with a company group
// (companies 1 and 2 share a CNPJ in MS, company 3 stands alone in MG), the
// history codes of every category, and helpers that write invoices, lines and
// assessments the way the ERP and the module store them. One per test.
#include <erp/ErpDatabase.h>

#include <db/Connection.h>
#include <db/Value.h>

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>

#include <gtest/gtest.h>
#include <sqlite3.h>

// History codes of the fixture (KORVA_FIS.HISTORICO_ICMS / HISTORICO_IPI).
namespace hist {
// These ids must match the rows SetUp inserts. The notes give TIPO and ESTORNO; ids 1 to 5 have
// the same pair in HISTORICO_IPI, while 6 to 10 exist for ICMS only.
constexpr int OutrosDebitos = 1;     // D, 0
constexpr int EstornoCredito = 2;    // C, 1
constexpr int OutrosCreditos = 3;    // C, 0
constexpr int EstornoDebito = 4;     // D, 1
constexpr int Deducao = 5;           // E, 0
constexpr int ExtraApuracao = 6;     // D, 0, EXTRA_APURACAO 1
constexpr int Fundersul = 7;         // D, 0, EXTRA_APURACAO 1, EFD_GIA 1
constexpr int Feef = 8;              // D, 0, EXTRA_APURACAO 1
constexpr int Fundeinfra = 9;        // D, 0, EXTRA_APURACAO 1
constexpr int CreditoPresumido = 10; // C, 0, its own adjustment code
} // namespace hist

// One invoice item of a view, with the columns the assessment reads.
struct Nota {
    // Tests fill this struct with designated initializers, which must follow the declaration
    // order, so moving a field breaks callers such as {.saida = false, .cfop = "1101", .ipi =
    // 15.00}.
    bool saida = true;
    int empresa = 1;
    // The text fields are plain pointers and own nothing: a date built at run time must stay alive
    // until nota() has returned.
    const char* data = "2023-03-10"; // DATA_EMISSAO of an exit, DATA_SAIDA_ENTRADA of an entry
    const char* uf = "MS";
    const char* cfop = "5101";
    double icms = 0;
    double ipi = 0;
    double st = 0;
    double difal = 0;
    double fcp = 0;
    double valorContabil = 0;
    int categoria = 0;
    const char* codSit = "00";
    const char* situacao = "A";
    int notaFiscal = 0; // ID_NOTA_FISCAL; 0 stores Null
};

class ApuracaoFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        handle_ = erp::openMemoryDatabase();
        // This user differs from the 'OUTRO' that apuracao() stores, so a stamp made by a run can
        // be told from one the test wrote.
        erp::setUser(handle_, QStringLiteral("FISCAL"));
        // A fixed clock keeps stamps independent of the real day; a test can move it later with
        // relogio().
        relogio(QDateTime(QDate(2023, 6, 15), QTime(10, 30)));
        // The Connection only borrows the handle, which the fixture closes itself in TearDown.
        db_.adopt(handle_);
        // The CGC of company 2 has a space on either side, so it equals that of company 1 only
        // after trimming. History code 2 has Null in EXTRA_APURACAO, so queries meet Null as well
        // as 0. Table names here are quoted whole, dot included, whereas statements sent through
        // db_ write them without quotes.
        script(QStringLiteral(
            "INSERT INTO \"KORVA_FIS.EMPRESA\" (CODIGO_EMPRESA, RAZAO_SOCIAL, CGC, UF) VALUES"
            " (1, 'Alfa Matriz', '11222333000181', 'MS'), (2, 'Alfa Filial', ' 11222333000181 ', 'MS'),"
            " (3, 'Beta SA', '44555666000172', 'MG');"
            "INSERT INTO \"KORVA_FIS.HISTORICO_ICMS\" (ID_HISTORICO_ICMS, DESCRICAO, TIPO, ESTORNO, EXTRA_APURACAO,"
            " EFD_GIA, CODIGO_AJUSTE) VALUES"
            " (1, 'Outros debitos', 'D', 0, 0, 1, 'MS000099'), (2, 'Estorno de credito', 'C', 1, NULL, 1, NULL),"
            " (3, 'Outros creditos', 'C', 0, 0, 1, NULL), (4, 'Estorno de debito', 'D', 1, 0, 1, NULL),"
            " (5, 'Deducao', 'E', 0, 0, 1, NULL), (6, 'Extra-apuracao', 'D', 0, 1, 1, NULL),"
            " (7, 'FUNDERSUL', 'D', 0, 1, 1, NULL), (8, 'FEEF', 'D', 0, 1, 1, NULL),"
            " (9, 'FUNDEINFRA', 'D', 0, 1, 1, NULL), (10, 'Credito presumido', 'C', 0, 0, 1, 'MS020099');"
            "INSERT INTO \"KORVA_FIS.HISTORICO_IPI\" (ID_HISTORICO_IPI, DESCRICAO, TIPO, ESTORNO) VALUES"
            " (1, 'Outros debitos', 'D', 0), (2, 'Estorno de credito', 'C', 1), (3, 'Outros creditos', 'C', 0),"
            " (4, 'Estorno de debito', 'D', 1), (5, 'Deducao', 'E', 0);"));
    }
    void TearDown() override
    {
        // db_ outlives TearDown as a member, so it must let go of the handle before the handle is
        // closed.
        db_.dropHandle();
        sqlite3_close_v2(handle_);
    }

    kdb::Connection& db() { return db_; }
    void script(const QString& sql) { erp::execScript(handle_, sql); }
    void relogio(const QDateTime& agora) { erp::setClock(handle_, agora); }

    // A principal assessment of the month (TIPO 'P'), open unless `fechamento` is given.
    void apuracao(int id, int empresa, const QDate& inicio, const QDate& fim, const QString& fechamento = {},
                  const QString& apuracao = {})
    {
        // Date and user of a stamp go in pairs, both Null or both set. The period passes through
        // isoDate, but the stamp texts are stored as given, so callers write them in full, like
        // '2023-04-10 08:00:00'.
        db_.execute(QStringLiteral("INSERT INTO KORVA_FIS.APURACAO_ICMS (ID_APURACAO_ICMS, CODIGO_EMPRESA, TIPO,"
                                   " DATA_INICIAL, DATA_FINAL, CRC_CONTADOR, NOME_CONTADOR, DATA_FECHAMENTO,"
                                   " USUARIO_FECHAMENTO, DATA_APURACAO, USUARIO_APURACAO)"
                                   " VALUES (:ID, :EMP, 'P', :INI, :FIM, 'CRC-1', 'Contador', :FEC, :UFEC, :APU, :UAPU)"),
                    {{QStringLiteral("ID"), id},
                     {QStringLiteral("EMP"), empresa},
                     {QStringLiteral("INI"), kdb::isoDate(inicio)},
                     {QStringLiteral("FIM"), kdb::isoDate(fim)},
                     {QStringLiteral("FEC"), fechamento.isEmpty() ? QVariant() : QVariant(fechamento)},
                     {QStringLiteral("UFEC"), fechamento.isEmpty() ? QVariant() : QVariant(QStringLiteral("OUTRO"))},
                     {QStringLiteral("APU"), apuracao.isEmpty() ? QVariant() : QVariant(apuracao)},
                     {QStringLiteral("UAPU"), apuracao.isEmpty() ? QVariant() : QVariant(QStringLiteral("OUTRO"))}});
    }
    void mes(int id, int empresa, int ano, int mes, const QString& fechamento = {}, const QString& apuracaoEm = {})
    {
        const QDate d(ano, mes, 1);
        // The period runs from day 1 to the last day of the month: 2023 and 2 give 2023-02-01 to
        // 2023-02-28, and a leap year ends on the 29th.
        apuracao(id, empresa, d, QDate(ano, mes, d.daysInMonth()), fechamento, apuracaoEm);
    }
    // Writes only the link row; the two assessments are left to the caller.
    void parcial(int idLink, int principal, int idParcial)
    {
        db_.execute(QStringLiteral("INSERT INTO KORVA_FIS.RELACIONAMENTO_APURACAO_ICMS (ID_RELACIONAMENTO_APURACAO,"
                                   " ID_APURACAO_ICMS_PRINCIPAL, ID_APURACAO_ICMS_PARCIAL) VALUES (:L, :P, :Q)"),
                    {{QStringLiteral("L"), idLink}, {QStringLiteral("P"), principal}, {QStringLiteral("Q"), idParcial}});
    }
    void nota(const Nota& n)
    {
        // The direction picks both the table and the date column, so the same data lands in
        // DATA_EMISSAO for an exit and in DATA_SAIDA_ENTRADA for an entry.
        const QString tabela = n.saida ? QStringLiteral("KORVA_FIS.V_NOTA_SAIDA_ICMS") : QStringLiteral("KORVA_FIS.V_NOTA_ENTRADA_ICMS");
        const QString data = n.saida ? QStringLiteral("DATA_EMISSAO") : QStringLiteral("DATA_SAIDA_ENTRADA");
        // Table and column names cannot be bound as parameters, so they are joined into the text
        // while the values are bound. A categoria or notaFiscal of 0 becomes Null, so a stored 0
        // is out of reach here. Texts are read as Latin-1; keep them to ASCII.
        db_.execute(QStringLiteral("INSERT INTO ") + tabela + QStringLiteral(" (CODIGO_EMPRESA, ") + data +
                        QStringLiteral(", UF, CFOP, VALOR_ICMS, VLR_IPI_ITEM, VALOR_ICMS_ST, VALOR_ICMS_DIFERENCIAL,"
                                       " VALOR_FCP, VALOR_CONTABIL, ID_CATEGORIA, COD_SIT, SITUACAO_NFE, ID_NOTA_FISCAL)"
                                       " VALUES (:EMP, :DATA, :UF, :CFOP, :ICMS, :IPI, :ST, :DIFAL, :FCP, :VC, :CAT,"
                                       " :SIT, :NFE, :NF)"),
                    {{QStringLiteral("EMP"), n.empresa},
                     {QStringLiteral("DATA"), QString::fromLatin1(n.data)},
                     {QStringLiteral("UF"), QString::fromLatin1(n.uf)},
                     {QStringLiteral("CFOP"), QString::fromLatin1(n.cfop)},
                     {QStringLiteral("ICMS"), n.icms},
                     {QStringLiteral("IPI"), n.ipi},
                     {QStringLiteral("ST"), n.st},
                     {QStringLiteral("DIFAL"), n.difal},
                     {QStringLiteral("FCP"), n.fcp},
                     {QStringLiteral("VC"), n.valorContabil},
                     {QStringLiteral("CAT"), n.categoria == 0 ? QVariant() : QVariant(n.categoria)},
                     {QStringLiteral("SIT"), QString::fromLatin1(n.codSit)},
                     {QStringLiteral("NFE"), QString::fromLatin1(n.situacao)},
                     {QStringLiteral("NF"), n.notaFiscal == 0 ? QVariant() : QVariant(n.notaFiscal)}});
    }
    // An adjustment line of an assessment; `origem` empty stores Null.
    int linha(int idApuracao, int historico, double valor, const QString& origem = QStringLiteral("M"),
              QVariant copiaDe = {}, int automatico = 0)
    {
        // The first line of a test gets 1001. The id is returned so that a test can pass it as
        // copiaDe of another line.
        const int id = ++ultimaLinha_;
        db_.execute(QStringLiteral("INSERT INTO KORVA_FIS.APURACAO_ICMS_ITEM (ID_APURACAO_ICMS_ITEM, ID_APURACAO_ICMS,"
                                   " ID_HISTORICO_ICMS, VALOR, ORIGEM, ID_APURACAO_ICMS_ITEM_PARCIAL, AUTOMATICO)"
                                   " VALUES (:ID, :AP, :H, :V, :O, :C, :A)"),
                    {{QStringLiteral("ID"), id},
                     {QStringLiteral("AP"), idApuracao},
                     {QStringLiteral("H"), historico},
                     {QStringLiteral("V"), valor},
                     {QStringLiteral("O"), origem.isEmpty() ? QVariant() : QVariant(origem)},
                     {QStringLiteral("C"), copiaDe},
                     {QStringLiteral("A"), automatico}});
        return id;
    }
    void linhaIpi(int idApuracao, int historico, double valor)
    {
        // The first IPI line of an assessment also creates its header, under the same id as the
        // ICMS assessment. The INSERT selects from APURACAO_ICMS, so without that row it adds no
        // header. Later lines find the header and skip this step.
        if (conta(QStringLiteral("KORVA_FIS.APURACAO_IPI"), QStringLiteral("ID_APURACAO_IPI = %1").arg(idApuracao)) == 0)
            db_.execute(QStringLiteral("INSERT INTO KORVA_FIS.APURACAO_IPI (ID_APURACAO_IPI, CODIGO_EMPRESA)"
                                       " SELECT ID_APURACAO_ICMS, CODIGO_EMPRESA FROM KORVA_FIS.APURACAO_ICMS"
                                       " WHERE ID_APURACAO_ICMS = :ID"),
                        {{QStringLiteral("ID"), idApuracao}});
        db_.execute(QStringLiteral("INSERT INTO KORVA_FIS.APURACAO_IPI_ITEM (ID_APURACAO_IPI_ITEM, ID_APURACAO_IPI,"
                                   " ID_HISTORICO_IPI, VALOR) VALUES (:ID, :AP, :H, :V)"),
                    {{QStringLiteral("ID"), ++ultimaLinha_},
                     {QStringLiteral("AP"), idApuracao},
                     {QStringLiteral("H"), historico},
                     {QStringLiteral("V"), valor}});
    }
    // Table names and conditions come from the tests themselves.
    int conta(const QString& tabela, const QString& condicao = QStringLiteral("1 = 1"))
    {
        // The WHERE is part of every query, so the default condition 1 = 1 counts the whole table.
        // COUNT returns a row even when nothing matches, which gives 0.
        return db_.selectValue(QStringLiteral("SELECT COUNT(*) FROM ") + tabela + QStringLiteral(" WHERE ") + condicao).toInt();
    }
    QVariant valor(const QString& sql) { return db_.selectValue(sql); }

private:
    // Owned by the fixture, from SetUp to TearDown; db_ and the erp helpers use it in between.
    sqlite3* handle_ = nullptr;
    kdb::Connection db_;
    // Last id handed out, raised before use by both kinds of line.
    int ultimaLinha_ = 1000;
};
