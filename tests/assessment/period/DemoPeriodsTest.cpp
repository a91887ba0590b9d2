// Every month of the demo saves as it stands: the fiscal department filled
// what the checks before a save ask for, so the detail window of any demo
// month generates its files without a refusal.
#include "../DemoMesFixture.h"

#include <assessment/period/ApuracaoIcmsConsultas.h>
#include <assessment/period/ApuracaoIcmsValidacao.h>

#include <db/Query.h>

namespace {

class DemoPeriodsTest : public DemoMesFixture {};

TEST_F(DemoPeriodsTest, EveryDemoMonthPassesTheChecksOfASave)
{
    kdb::Query empresas(db(), QStringLiteral("SELECT DISTINCT CODIGO_EMPRESA FROM KORVA_FIS.APURACAO_ICMS ORDER BY 1"));
    empresas.open();
    int meses = 0;
    for (; !empresas.eof(); empresas.next()) {
        const int empresa = empresas.field(QStringLiteral("CODIGO_EMPRESA")).asInt();
        kdb::Dataset ds(db());
        ApuracaoIcmsConsultas::configuraMainTable(ds);
        ds.setParam(QStringLiteral("CODIGO_EMPRESA"), empresa);
        ds.open();
        for (ds.first(); !ds.eof(); ds.next()) {
            SCOPED_TRACE(ds.field(QStringLiteral("ID_APURACAO_ICMS")).asString().toStdString());
            ds.edit();
            const auto recusa = ApuracaoIcmsValidacao::valida(ds, std::nullopt);
            EXPECT_FALSE(recusa.has_value()) << recusa->mensagem.toStdString();
            ds.cancel();
            ++meses;
        }
    }
    EXPECT_GE(meses, 10);
}

} // namespace
