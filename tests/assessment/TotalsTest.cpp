// The exit and entry totals by state and by CFOP of the detail window: the
// company group of the assessment, the period, cancelled and denied exits
// left out of the CFOP totals only.
#include "AssessmentFixture.h"

#include <assessment/SqlResource.h>

namespace {

class TotalsTest : public AssessmentFixture {
protected:
    void SetUp() override
    {
        AssessmentFixture::SetUp();
        script(
            QStringLiteral("INSERT INTO \"KORVA_FIS.EMPRESA\" (CODIGO_EMPRESA, RAZAO_SOCIAL, CGC, UF) VALUES"
                           " (4, 'Sem CNPJ', NULL, 'MS'), (5, 'Outro sem CNPJ', NULL, 'MS');"
                           "INSERT INTO \"KORVA_FIS.V_NOTA_SAIDA_ICMS\" (CODIGO_EMPRESA, DATA_EMISSAO, UF, "
                           "CFOP, SITUACAO_NFE,"
                           " VALOR_CONTABIL, BASE_CALCULO_ICMS, VALOR_ICMS, VALOR_ICMS_ISENTAS, "
                           "VALOR_ICMS_OUTRAS, VLR_IPI_ITEM,"
                           " VALOR_ICMS_ST) VALUES"
                           " (1, '2023-02-01', 'MS', '5101', 'A', 100, 100, 17, NULL, 0, 5, 0),"
                           " (2, '2023-02-28 18:00:00', 'MS', '5101', NULL, 50, 50, 8.5, 1, 0, 0, 2),"
                           " (1, '2023-02-10', 'SP', '6101', 'C', 30, 30, 3.6, 0, 0, 0, 0),"
                           " (2, '2023-02-11', 'SP', '6102', 'G', 20, 20, 2.4, 0, 0, 0, 0),"
                           " (1, '2023-03-01', 'MS', '5101', 'A', 999, 999, 99, 0, 0, 0, 0),"
                           " (3, '2023-02-05', 'MG', '5101', 'A', 777, 777, 77, 0, 0, 0, 0),"
                           " (4, '2023-02-05', 'MS', '5102', 'A', 40, 40, 4, 0, 0, 0, 0),"
                           " (5, '2023-02-05', 'MS', '5102', 'A', 60, 60, 6, 0, 0, 0, 0);"
                           "INSERT INTO \"KORVA_FIS.V_NOTA_ENTRADA_ICMS\" (CODIGO_EMPRESA, DATA_EMISSAO, "
                           "DATA_SAIDA_ENTRADA, UF, CFOP,"
                           " SITUACAO_NFE, VALOR_CONTABIL, VALOR_ICMS) VALUES"
                           " (1, '2023-01-30', '2023-02-02', 'PR', '1101', 'C', 200, 24),"
                           " (2, '2023-02-27', '2023-03-01', 'PR', '1101', 'A', 300, 36);"));
    }

    // "key=value contábil/icms/ipi/st" per row.
    enum Demonstrativo { UfSaida, CfopSaida, UfEntrada, CfopEntrada };
    QStringList totais(Demonstrativo d, int empresa)
    {
        const bool saida = d == UfSaida || d == CfopSaida;
        const bool porUf = d == UfSaida || d == UfEntrada;
        kdb::Dataset q(db(), totaisNotas(saida, porUf));
        q.setParam(QStringLiteral("CODIGO_EMPRESA"), empresa);
        q.setParam(QStringLiteral("DATA_INICIAL"), QStringLiteral("2023-02-01"));
        q.setParam(QStringLiteral("DATA_FINAL"), QStringLiteral("2023-02-28"));
        q.open();
        QStringList out;
        for (q.first(); !q.eof(); q.next())
            out << QStringLiteral("%1=%2/%3/%4/%5/%6")
                       .arg(q.value(q.recNo(), 0).toString())
                       .arg(q.field(QStringLiteral("VALOR_TOTAL")).asDouble())
                       .arg(q.field(QStringLiteral("VALOR_ICMS")).asDouble())
                       .arg(q.field(QStringLiteral("VALOR_ICMS_ISENTAS")).asDouble())
                       .arg(q.field(QStringLiteral("VLR_IPI_ITEM")).asDouble())
                       .arg(q.field(QStringLiteral("VALOR_ICMS_ST")).asDouble());
        return out;
    }
};

TEST_F(TotalsTest, ExitsByStateTakeEveryNoteOfTheGroup)
{
    EXPECT_EQ(totais(UfSaida, 1), (QStringList { "MS=150/25.5/1/5/2", "SP=50/6/0/0/0" }));
}

TEST_F(TotalsTest, ExitsByCfopLeaveCancelledAndDeniedOut)
{
    EXPECT_EQ(totais(CfopSaida, 1), (QStringList { "5101=150/25.5/1/5/2" }));
}

TEST_F(TotalsTest, EntriesAreDatedByTheirEntryDate)
{
    EXPECT_EQ(totais(UfEntrada, 1), (QStringList { "PR=200/24/0/0/0" }));
    EXPECT_EQ(totais(CfopEntrada, 1), (QStringList { "1101=200/24/0/0/0" }));
}

TEST_F(TotalsTest, CompanyWithoutCnpjCountsAlone)
{
    EXPECT_EQ(totais(UfSaida, 4), (QStringList { "MS=40/4/0/0/0" }));
    EXPECT_EQ(totais(UfSaida, 3), (QStringList { "MG=777/77/0/0/0" }));
}

} // namespace
