// The voided CT-e numbers under both names of the ERP's function: one row per
// number of each range registered in the period, the company's own or every
// company's, nothing without its arguments.
#include "ErpHandle.h"

#include <db/Query.h>

#include <gtest/gtest.h>

namespace {

// Company 1: series 1 numbers 10 to 12 (5 March) and 20 (31 March, no end),
// a range of 1 April; company 2: series 3 number 7 (10 March).
const char* const kFaixas = R"SQL(
INSERT INTO "KORVA_FIS.CTE_INUTILIZACAO" (ID_CTE_INUTILIZACAO, CODIGO_EMPRESA, SERIE, NUMERO_INICIAL, NUMERO_FINAL,
  DATA_CADASTRO) VALUES
  (1, 1, '1', 10, 12, '2022-03-05 14:20:00'), (2, 1, '1', 20, NULL, '2022-03-31 23:59:00'),
  (3, 1, '1', 30, 31, '2022-04-01'), (4, 2, '3', 7, 7, '2022-03-10');
)SQL";

QStringList numeros(ErpHandle& e, const QString& sql)
{
    QStringList linhas;
    kdb::Query q(e.db(), sql);
    for (q.open(); !q.eof(); q.next())
        linhas << QStringLiteral("%1/%2/%3").arg(q.value(0).toString(), q.value(1).toString(),
            q.value(2).toString());
    return linhas;
}

TEST(InutilizacaoCte, NumbersOfTheCompanyOrOfEveryCompanyInThePeriod)
{
    ErpHandle e;
    e.exec(QString::fromLatin1(kFaixas));
    const struct {
        const char* chamada;
        QStringList esperado;
    } casos[] = {
        { "KORVA_FIS.PKG_CTE.PPL_INUTILIZACAO_CTE(1, '2022-03-01', '2022-03-31', 1)",
            { "1/1/10", "1/1/11", "1/1/12", "1/1/20" } },
        { "KORVA_FIS.PKG_CTE.PPL_INUTILIZACAO_CTE(2, '2022-03-01', '2022-03-31')", { "2/3/7" } },
        { "KORVA_MAT.PKG_INUTILIZACAO_CTE.PPL_INUTILIZACAO_CTE('2022-03-06', '2022-04-30')",
            { "1/1/20", "1/1/30", "1/1/31", "2/3/7" } },
        { "KORVA_FIS.PKG_CTE.PPL_INUTILIZACAO_CTE(NULL, '2022-03-01', '2022-03-31', 1)", {} },
        { "KORVA_FIS.PKG_CTE.PPL_INUTILIZACAO_CTE(1, '2022-03-01')", {} },
        { "KORVA_MAT.PKG_INUTILIZACAO_CTE.PPL_INUTILIZACAO_CTE('2022-03-01', NULL)", {} },
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.chamada);
        EXPECT_EQ(numeros(e,
                      QStringLiteral("SELECT CODIGO_EMPRESA, SERIE, NUMERO FROM %1")
                          .arg(QString::fromLatin1(c.chamada))),
            c.esperado);
    }
}

} // namespace
