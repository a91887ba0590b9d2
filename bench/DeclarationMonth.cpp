#include "DeclarationMonth.h"

#include <assessment/computation/FechamentoApuracao.h>
#include <assessment/demo/ApuracoesDemo.h>

#include <db/Connection.h>
#include <db/Transaction.h>

#include <QDateTime>
#include <QStringList>

#include <sqlite3.h>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace {

// The views and the date that puts a row in the month.
struct Visao {
    const char* tabela;
    const char* data;
    const char* sigla;
};
constexpr Visao kVisoes[] = {{"KORVA_FIS.V_NOTA_SAIDA_ICMS", "DATA_EMISSAO", "S"},
                             {"KORVA_FIS.V_NOTA_ENTRADA_ICMS", "DATA_SAIDA_ENTRADA", "E"}};

// An access key's check digit: mod 11 of its first 43 digits, weights 2 to 9 from the right.
int digitoChave(const std::string& d43)
{
    int soma = 0;
    int peso = 2;
    for (auto it = d43.rbegin(); it != d43.rend(); ++it) {
        soma += (*it - '0') * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    const int r = soma % 11;
    return r < 2 ? 0 : 11 - r;
}

// BENCH_CHAVE(key, number): the 44-digit key with the document number (nNF,
// digits 26 to 34) replaced and its check digit computed again; any other
// value unchanged.
void benchChave(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) != SQLITE_TEXT) {
        sqlite3_result_value(ctx, argv[0]);
        return;
    }
    std::string chave(reinterpret_cast<const char*>(sqlite3_value_text(argv[0])));
    if (chave.size() != 44 || chave.find_first_not_of("0123456789") != std::string::npos) {
        sqlite3_result_value(ctx, argv[0]);
        return;
    }
    std::string numero = std::to_string(sqlite3_value_int64(argv[1]) % 1000000000);
    numero.insert(0, 9 - numero.size(), '0');
    chave.replace(25, 9, numero);
    chave.resize(43);
    chave += char('0' + digitoChave(chave));
    sqlite3_result_text(ctx, chave.data(), int(chave.size()), SQLITE_TRANSIENT);
}

QStringList colunas(sqlite3* db, const char* tabela)
{
    QStringList c;
    sqlite3_stmt* s = nullptr;
    const std::string sql = std::string("SELECT name FROM pragma_table_info('") + tabela + "') ORDER BY cid";
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(db));
    while (sqlite3_step(s) == SQLITE_ROW)
        c << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
    sqlite3_finalize(s);
    return c;
}

} // namespace

DeclarationMonth::DeclarationMonth(kdb::Connection& db, int company, double assessmentId, QDate firstDay,
                                   QDate lastDay)
    : db_(db)
    , company_(company)
    , assessmentId_(assessmentId)
    , firstDay_(firstDay)
    , lastDay_(lastDay)
{
}

qint64 DeclarationMonth::countDocuments()
{
    qint64 n = 0;
    itemLines_ = 0;
    for (const Visao& v : kVisoes) {
        const QString where = QStringLiteral(" FROM %1 V WHERE V.CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM BENCH_GRUPO) "
                                             "AND V.%2 >= :INICIO AND V.%2 < date(:FIM, '+1 day')")
                                  .arg(QLatin1String(v.tabela), QLatin1String(v.data));
        const kdb::Params p{{QStringLiteral("INICIO"), firstDay_.toString(Qt::ISODate)},
                            {QStringLiteral("FIM"), lastDay_.toString(Qt::ISODate)}};
        n += db_.selectValue(QStringLiteral("SELECT COUNT(DISTINCT V.ID_NOTA_FISCAL)") + where, p).toLongLong();
        itemLines_ += db_.selectValue(QStringLiteral("SELECT COUNT(*)") + where, p).toLongLong();
    }
    return n;
}

void DeclarationMonth::grow(qint64 documents)
{
    sqlite3* h = db_.handle();
    sqlite3_create_function_v2(h, "BENCH_CHAVE", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, benchChave, nullptr,
                               nullptr, nullptr);
    const kdb::Params periodo{{QStringLiteral("C"), company_},
                              {QStringLiteral("INICIO"), firstDay_.toString(Qt::ISODate)},
                              {QStringLiteral("FIM"), lastDay_.toString(Qt::ISODate)}};
    db_.execute(QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS BENCH_GRUPO (CODIGO_EMPRESA PRIMARY KEY)"));
    db_.execute(QStringLiteral("DELETE FROM BENCH_GRUPO"));
    db_.execute(QStringLiteral("INSERT INTO BENCH_GRUPO SELECT E.CODIGO_EMPRESA FROM KORVA_FIS.EMPRESA E, KORVA_FIS.EMPRESA R "
                               "WHERE R.CODIGO_EMPRESA = :C AND (E.CODIGO_EMPRESA = R.CODIGO_EMPRESA "
                               "OR (TRIM(IFNULL(R.CGC, '')) <> '' AND TRIM(E.CGC) = TRIM(R.CGC)))"),
                {{QStringLiteral("C"), company_}});
    demoDocuments_ = countDocuments();
    documents_ = demoDocuments_;
    if (documents <= demoDocuments_ || demoDocuments_ == 0)
        return;

    // The demo's documents of the month in order (exits, then entries), and
    // the steps that keep every copy's ids apart from all others.
    db_.execute(QStringLiteral("DROP TABLE IF EXISTS temp.BENCH_DOCUMENTO"));
    db_.execute(QStringLiteral("CREATE TEMP TABLE BENCH_DOCUMENTO (VISAO TEXT, ID_NOTA_FISCAL INTEGER, ORDEM INTEGER, "
                               "PRIMARY KEY (VISAO, ID_NOTA_FISCAL))"));
    for (const Visao& v : kVisoes)
        db_.execute(QStringLiteral("INSERT INTO BENCH_DOCUMENTO SELECT '%3', ID_NOTA_FISCAL, "
                                   "(SELECT COUNT(*) FROM BENCH_DOCUMENTO) - 1 + ROW_NUMBER() OVER (ORDER BY ID_NOTA_FISCAL) "
                                   "FROM (SELECT DISTINCT V.ID_NOTA_FISCAL FROM %1 V "
                                   "WHERE V.CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM BENCH_GRUPO) "
                                   "AND V.%2 >= :INICIO AND V.%2 < date(:FIM, '+1 day'))")
                        .arg(QLatin1String(v.tabela), QLatin1String(v.data), QLatin1String(v.sigla)),
                    periodo);
    qint64 passoNota = 0;
    qint64 passoItem = 0;
    qint64 passoSequencial = 0;
    qint64 maiorNumero = 0;
    for (const Visao& v : kVisoes) {
        const QString t = QLatin1String(v.tabela);
        passoNota = std::max(passoNota, db_.selectValue(QStringLiteral("SELECT IFNULL(MAX(ID_NOTA_FISCAL), 0) + 1 FROM ") + t).toLongLong());
        passoItem = std::max(passoItem, db_.selectValue(QStringLiteral("SELECT IFNULL(MAX(ID_ITEM_NOTA), 0) + 1 FROM ") + t).toLongLong());
        passoSequencial = std::max(
            passoSequencial, db_.selectValue(QStringLiteral("SELECT IFNULL(MAX(SEQUENCIAL_NOTA), 0) + 1 FROM ") + t).toLongLong());
        maiorNumero = std::max(maiorNumero, db_.selectValue(QStringLiteral("SELECT IFNULL(MAX(CAST(NUMERO AS INTEGER)), 0) FROM ") + t
                                                                + QStringLiteral(" V JOIN BENCH_DOCUMENTO B ON B.ID_NOTA_FISCAL = V.ID_NOTA_FISCAL"))
                                                .toLongLong());
    }
    const qint64 extra = documents - demoDocuments_;
    const qint64 copias = (extra + demoDocuments_ - 1) / demoDocuments_;
    const kdb::Params passos{{QStringLiteral("PASSO_NOTA"), passoNota},
                             {QStringLiteral("PASSO_ITEM"), passoItem},
                             {QStringLiteral("PASSO_SEQUENCIAL"), passoSequencial},
                             {QStringLiteral("NUMERO"), maiorNumero},
                             {QStringLiteral("D"), demoDocuments_},
                             {QStringLiteral("EXTRA"), extra},
                             {QStringLiteral("COPIAS"), copias}};

    {
        kdb::Transaction t(db_, kdb::Transaction::Mode::Write);
        for (const Visao& v : kVisoes) {
            // Copy k of document d is the month's document k * D + d: its number follows the month's highest.
            const QString numero = QStringLiteral(":NUMERO + K.C * :D + B.ORDEM + 1 - :D");
            QStringList destino;
            QStringList origem;
            for (const QString& c : colunas(h, v.tabela)) {
                destino << c;
                if (c == QLatin1String("ID_NOTA_FISCAL"))
                    origem << QStringLiteral("V.ID_NOTA_FISCAL + K.C * :PASSO_NOTA");
                else if (c == QLatin1String("ID_ITEM_NOTA") || c == QLatin1String("ID_ITEM_ENTRADA"))
                    origem << QStringLiteral("V.%1 + K.C * :PASSO_ITEM").arg(c);
                else if (c == QLatin1String("SEQUENCIAL_NOTA"))
                    origem << QStringLiteral("V.SEQUENCIAL_NOTA + K.C * :PASSO_SEQUENCIAL");
                else if (c == QLatin1String("NUMERO"))
                    origem << QStringLiteral("CAST(%1 AS TEXT)").arg(numero);
                else if (c == QLatin1String("CHAVE"))
                    origem << QStringLiteral("BENCH_CHAVE(V.CHAVE, %1)").arg(numero);
                else
                    origem << QStringLiteral("V.") + c;
            }
            db_.execute(QStringLiteral("WITH RECURSIVE K(C) AS (SELECT 1 UNION ALL SELECT C + 1 FROM K WHERE C < :COPIAS) "
                                       "INSERT INTO %1 (%2) SELECT %3 FROM K JOIN BENCH_DOCUMENTO B ON B.VISAO = '%4' "
                                       "AND (K.C - 1) * :D + B.ORDEM < :EXTRA "
                                       "JOIN %1 V ON V.ID_NOTA_FISCAL = B.ID_NOTA_FISCAL "
                                       "WHERE V.CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM BENCH_GRUPO) "
                                       "ORDER BY K.C, B.ORDEM, V.ID_ITEM_NOTA")
                            .arg(QLatin1String(v.tabela), destino.join(QStringLiteral(", ")),
                                 origem.join(QStringLiteral(", ")), QLatin1String(v.sigla)),
                        passos);
        }
        t.commit();
    }
    documents_ = countDocuments();

    // The month's figures from its documents, as the fiscal department gets them.
    FechamentoApuracao(db_).Reabre(assessmentId_);
    const QDateTime apurada(lastDay_.addDays(3), QTime(9, 0));
    demo::apuraEFecha(db_, assessmentId_, apurada, apurada.addDays(2));
    // The ERP's DIEF summary of a month that has one.
    if (db_.selectValue(QStringLiteral("SELECT COUNT(*) FROM KORVA_FIS.V_APURACAO_DIEF WHERE ID_APURACAO_ICMS = :ID"),
                        {{QStringLiteral("ID"), assessmentId_}})
            .toLongLong()
        > 0)
        demo::preencheResumoDIEF(db_, assessmentId_);
}
