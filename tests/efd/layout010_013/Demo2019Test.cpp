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
    // Debit 2 568,00; credits 828,00 and the chamber's 57 600,00; IPI 350,00.
    EXPECT_EQ(comInicio("|E110|"),
              QStringList{QStringLiteral(
                  "|E110|2568,00|0,00|0,00|0,00|58428,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|55860,00|0,00|")});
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

} // namespace
