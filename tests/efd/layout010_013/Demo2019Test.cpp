// The demo's March 2019, found through the period's layout code and written
// in layout "013": it passes the layout's check and holds the month as
// computed and closed, its access keys valid.
#include <efd/layout014_017/Demo2022.h>
#include <efd/layout014_017/VerificaLeiaute017.h>

#include <efd/layout010_013/Layout013.h>

#include <statereg/FiscalIds.h>
#include <support/QtPrinters.h>

namespace {

using Demo2019Test = Demo2022;

TEST_F(Demo2019Test, March2019PassesTheChecksOfLayout013)
{
    const QStringList arquivo = exporta(19003);
    EXPECT_EQ(versao, QStringLiteral("013"));
    ASSERT_FALSE(arquivo.isEmpty());
    EXPECT_TRUE(arquivo.front().startsWith(
        QStringLiteral("|0000|013|0|01032019|31032019|Alimentos Serra Azul Ltda|11222333000181||MS|")))
        << arquivo.front().toStdString();
    EXPECT_EQ(verificaLeiaute(arquivo, efd::layout013().fields), QStringList());
    EXPECT_EQ(problemas, 0);

    const auto comInicio = [&](const char* inicio) { return filtradas(arquivo, {QString::fromLatin1(inicio)}); };
    // Debit 2 568,00; credits 828,00 and the chamber's first CIAP instalment
    // (its entry gives no credit of its own); IPI 350,00.
    EXPECT_EQ(comInicio("|E110|"),
              QStringList{QStringLiteral(
                  "|E110|2568,00|0,00|0,00|0,00|828,00|0,00|1180,69|0,00|0,00|559,31|0,00|559,31|0,00|0,00|")});
    EXPECT_EQ(comInicio("|G125|"),
              QStringList{QStringLiteral("|G125|CIAP-0002|12032019|IM|57600,00|0,00|0,00|0,00|1|1200,00|")});
    EXPECT_EQ(comInicio("|E520|"), QStringList{QStringLiteral("|E520|0,00|350,00|0,00|0,00|0,00|0,00|350,00|")});
    EXPECT_EQ(comInicio("|1600|"), QStringList{QStringLiteral("|1600|4191|60,00|0,00|")});
    ASSERT_EQ(comInicio("|1010|").size(), 1);
    EXPECT_EQ(campos(comInicio("|1010|").front()).size(), 13);
    EXPECT_EQ(comInicio("|D100|").size(), 1);
    for (const char* r : {"|0002|", "|0205|", "|D197|", "|E112|", "|E113|", "|E115|", "|1110|"})
        EXPECT_TRUE(comInicio(r).isEmpty()) << r;

    int chaves = 0;
    for (const QString& l : comInicio("|C100|") + comInicio("|D100|")) {
        const QStringList f = campos(l);
        const std::string chave = (f.value(0) == QLatin1String("C100") ? f.value(8) : f.value(9)).toStdString();
        EXPECT_TRUE(statereg::ChaveAcessoValida(chave)) << l.toStdString();
        const auto k = statereg::LeChaveAcesso(chave);
        ASSERT_TRUE(k) << l.toStdString();
        EXPECT_EQ(std::string(k->anoMes), "1903");
        ++chaves;
    }
    EXPECT_EQ(chaves, 6);
}

// Every demo month with a CIAP instalment takes its credit as the
// department does: an E111 line of other credits of G110's ICMS_APROP,
// counted in E110's VL_TOT_AJ_CREDITOS; the good's entry credits nothing.
TEST_F(Demo2019Test, EachMonthTakesItsCiapCreditAsAnAdjustmentLine)
{
    for (const int id : {16003, 19003, 20003, 21003, 22003, 1, 2, 3}) {
        const QStringList arquivo = exporta(id);
        SCOPED_TRACE(arquivo.value(0).toStdString());
        const QStringList g110 = filtradas(arquivo, {QStringLiteral("|G110|")});
        ASSERT_EQ(g110.size(), 1);
        const QStringList ciap = filtradas(arquivo, {QStringLiteral("|E111|MS020002|")});
        ASSERT_EQ(ciap.size(), 1);
        EXPECT_EQ(campos(ciap.front()).value(3), campos(g110.front()).value(8));
        // No other credit adjustment is typed in these months.
        EXPECT_EQ(campos(filtradas(arquivo, {QStringLiteral("|E110|")}).value(0)).value(7),
                  campos(g110.front()).value(8));
    }
    // The month of the chamber's entry: its document carries no ICMS.
    const QStringList marco = exporta(19003);
    EXPECT_EQ(filtradas(marco, {QStringLiteral("|C190|090|2551|")}),
              QStringList{QStringLiteral("|C190|090|2551|12,00|480000,00|0,00|0,00|0,00|0,00|0,00|0,00||")});
}

} // namespace
