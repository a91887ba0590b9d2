#pragma once
// An in-memory ERP database with a small company group and helpers to write
// assessments as the module stores them. One per test.
#include <framework/support/FrameworkFixture.h>

#include <db/Dataset.h>
#include <db/Value.h>

#include <QDate>
#include <QDateTime>

class AssessmentFixture : public FrameworkFixture {
protected:
    void SetUp() override
    {
        FrameworkFixture::SetUp();
        // Companies 1 and 2 share a CNPJ (group 1), company 3 stands alone.
        script(QStringLiteral(
            "INSERT INTO \"KORVA_FIS.EMPRESA\" (CODIGO_EMPRESA, RAZAO_SOCIAL, CGC, UF, GERA_BLOCO_1400,"
            " GERA_BLOCO_1010_EFD_FISCAL, PERFIL_EFD) VALUES"
            " (1, 'Alfa Ltda', '11222333000181', 'MS', '1', 1, 'A'),"
            " (2, 'Alfa Filial', '11222333000181', 'MS', '0', 0, 'A'),"
            " (3, 'Beta SA', '44555666000172', 'MG', '0', 0, 'B');"
            "INSERT INTO \"KORVA_VEN.ENTIDADE\" (ID_ENTIDADE, CODIGO_ENTIDADE, NOME) VALUES"
            " (50, '50', 'Escritorio Contabil'), (51, '51', 'Fornecedor Inativo'), (52, '52', 'Cliente');"
            "INSERT INTO \"KORVA_MAT.FORNECEDOR\" (CODIGO_FORNECEDOR, ID_ENTIDADE, SITUACAO) VALUES"
            " (1, 50, 'A'), (2, 51, 'I');"
            "INSERT INTO \"KORVA_FIS.HISTORICO_ICMS\" (ID_HISTORICO_ICMS, DESCRICAO, TIPO, ESTORNO) VALUES"
            " (10, 'Devolucao de vendas', 'D', 0), (11, 'Outros creditos', 'C', 0), (12, 'Estorno debito', "
            "'D', 1);"));
        setServerDate(QDate(2023, 6, 15));
    }

    void setServerDate(const QDate& d) { erp::setClock(handle(), QDateTime(d, QTime(10, 30))); }

    // A principal assessment as the list stores it; closed when `fechamento` is valid.
    void insereApuracao(int id, int empresa, const QDate& inicio, const QDate& fim,
        const QDateTime& fechamento = {}, const QString& crc = QStringLiteral("CRC-1"))
    {
        db().execute(
            QStringLiteral(
                "INSERT INTO KORVA_FIS.APURACAO_ICMS (ID_APURACAO_ICMS, CODIGO_EMPRESA, TIPO, DATA_INICIAL,"
                " DATA_FINAL, ANO, MES, CRC_CONTADOR, DATA_FECHAMENTO, USUARIO_FECHAMENTO)"
                " VALUES (:ID, :EMP, 'P', :INI, :FIM, :ANO, :MES, :CRC, :FEC, :USU)"),
            { { QStringLiteral("ID"), id }, { QStringLiteral("EMP"), empresa },
                { QStringLiteral("INI"), kdb::isoDate(inicio) }, { QStringLiteral("FIM"), kdb::isoDate(fim) },
                { QStringLiteral("ANO"), inicio.year() }, { QStringLiteral("MES"), inicio.month() },
                { QStringLiteral("CRC"), crc },
                { QStringLiteral("FEC"),
                    fechamento.isValid() ? QVariant(kdb::isoDateTime(fechamento)) : QVariant() },
                { QStringLiteral("USU"),
                    fechamento.isValid() ? QVariant(QStringLiteral("FISCAL")) : QVariant() } });
    }
    void insereMes(int id, int empresa, int ano, int mes, const QDateTime& fechamento = {})
    {
        const QDate d(ano, mes, 1);
        insereApuracao(id, empresa, d, QDate(ano, mes, d.daysInMonth()), fechamento);
    }
    void vinculaParcial(int idLink, int principal, int parcial)
    {
        db().execute(QStringLiteral(
                         "INSERT INTO KORVA_FIS.RELACIONAMENTO_APURACAO_ICMS"
                         " (ID_RELACIONAMENTO_APURACAO, ID_APURACAO_ICMS_PRINCIPAL, ID_APURACAO_ICMS_PARCIAL)"
                         " VALUES (:L, :P, :Q)"),
            { { QStringLiteral("L"), idLink }, { QStringLiteral("P"), principal },
                { QStringLiteral("Q"), parcial } });
    }
    int conta(const QString& tabela, const QString& condicao = QStringLiteral("1 = 1"))
    {
        // Table names and conditions come from the tests themselves.
        return db()
            .selectValue(
                QStringLiteral("SELECT COUNT(*) FROM ") + tabela + QStringLiteral(" WHERE ") + condicao)
            .toInt();
    }
    // Only these users' listed companies are accessible to them.
    void permiteSomente(const QString& usuario, std::initializer_list<int> empresas)
    {
        for (int e : empresas)
            db().execute(
                QStringLiteral("INSERT INTO KORVA.PERMISSAO_USUARIO_EMPRESA (USUARIO, CODIGO_EMPRESA)"
                               " VALUES (:U, :E)"),
                { { QStringLiteral("U"), usuario }, { QStringLiteral("E"), e } });
    }
};
