// The voided-number functions of NF-e and NFC-e: one row per number of the
// ranges registered in the period, whatever the company.
#include "ErpHandle.h"

#include <db/Query.h>

#include <gtest/gtest.h>

namespace {

QStringList linhas(ErpHandle& e, const QString& funcao, const QVariant& inicio, const QVariant& fim)
{
    kdb::Query q(e.db(),
        QStringLiteral("SELECT CODIGO_EMPRESA || ' ' || SERIE || ' ' || NUMERO || ' ' || "
                       "IFNULL(INDICADOR_OPERACAO, '-') FROM %1(:I, :F)")
            .arg(funcao));
    q.setParam(QStringLiteral("I"), inicio);
    q.setParam(QStringLiteral("F"), fim);
    QStringList out;
    for (q.open(); !q.eof(); q.next())
        out << q.value(0).toString();
    return out;
}

TEST(InutilizacaoRoutines, EveryNumberOfTheRangesOfThePeriod)
{
    ErpHandle e;
    e.exec(QStringLiteral(R"SQL(
INSERT INTO "KORVA_MAT.INUTILIZACAO_NFE" (ID_INUTILIZACAO, CODIGO_EMPRESA, SERIE, NUMERO_INICIAL, NUMERO_FINAL,
  DATA_CADASTRO, INDICADOR_OPERACAO) VALUES
  (1, 2, '1', 10, 12, '2022-03-31 18:00:00', 0), (2, 1, '3', 7, NULL, '2022-03-01', NULL),
  (3, 1, '1', 20, 21, '2022-04-01', NULL), (4, 1, '1', 30, 30, '2022-02-28', 1)
)SQL"));
    e.exec(QStringLiteral(R"SQL(
INSERT INTO "KORVA_PDV.INUTILIZACAO_NFCE" (ID_INUTILIZACAO_NFCE, CODIGO_EMPRESA, SERIE, NUMERO_INICIAL,
  NUMERO_FINAL, DATA_CADASTRO) VALUES (1, 1, '2', 5, 6, '2022-03-15')
)SQL"));
    const QString nfe = QStringLiteral("KORVA_MAT.PKG_INUTILIZACAO_NFE.PPL_INUTILIZACAO_NFE");
    const QString nfce = QStringLiteral("KORVA_PDV.PKG_INUTILIZACAO_NFCE.PPL_INUTILIZACAO_NFCE");
    EXPECT_EQ(linhas(e, nfe, QStringLiteral("2022-03-01"), QStringLiteral("2022-03-31")),
        (QStringList { QStringLiteral("1 3 7 -"), QStringLiteral("2 1 10 0"), QStringLiteral("2 1 11 0"),
            QStringLiteral("2 1 12 0") }));
    EXPECT_EQ(linhas(e, nfce, QStringLiteral("2022-03-01"), QStringLiteral("2022-03-31")),
        (QStringList { QStringLiteral("1 2 5 -"), QStringLiteral("1 2 6 -") }));
    // Without a date there are no rows.
    EXPECT_EQ(linhas(e, nfe, QVariant(), QStringLiteral("2022-03-31")), QStringList());
}

} // namespace
