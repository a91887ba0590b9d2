// The demo's March 2018, found through the period's layout code (the path of
// scripts/sample-efd) and written in layout "012": it passes the layout's
// check and holds the month as computed and closed, its access keys valid.
#include <efd/layout014_017/Demo2022.h>
#include <efd/layout014_017/VerificaLeiaute017.h>

#include <efd/layout010_013/Layout012.h>

#include <statereg/FiscalIds.h>
#include <support/QtPrinters.h>

namespace {

using Demo2018Test = Demo2022;

TEST_F(Demo2018Test, March2018PassesTheChecksOfLayout012)
{
    const QStringList arquivo = exporta(18003);
    EXPECT_EQ(versao, QStringLiteral("012"));
    ASSERT_FALSE(arquivo.isEmpty());
    EXPECT_TRUE(arquivo.front().startsWith(
        QStringLiteral("|0000|012|0|01032018|31032018|Alimentos Serra Azul Ltda|11222333000181||MS|")))
        << arquivo.front().toStdString();
    EXPECT_EQ(verificaLeiaute(arquivo, efd::layout012().fields), QStringList());
    EXPECT_EQ(problemas, 0);

    const auto comInicio = [&](const char* inicio) { return filtradas(arquivo, {QString::fromLatin1(inicio)}); };
    // Debits 1 428,00 and 648,00; the cattle's credit 792,00; IPI 270,00.
    EXPECT_EQ(comInicio("|E110|"),
              QStringList{QStringLiteral(
                  "|E110|2076,00|0,00|0,00|0,00|792,00|0,00|0,00|0,00|0,00|1284,00|0,00|1284,00|0,00|0,00|")});
    EXPECT_EQ(comInicio("|E520|"), QStringList{QStringLiteral("|E520|0,00|270,00|0,00|0,00|0,00|0,00|270,00|")});
    ASSERT_EQ(comInicio("|1010|").size(), 1);
    EXPECT_EQ(campos(comInicio("|1010|").front()).size(), 10);
    for (const char* r : {"|B001|", "|B990|", "|C191|", "|0002|", "|D197|"})
        EXPECT_TRUE(comInicio(r).isEmpty()) << r;

    int chaves = 0;
    for (const QString& l : comInicio("|C100|")) {
        const std::string chave = campos(l).value(8).toStdString();
        EXPECT_TRUE(statereg::ChaveAcessoValida(chave)) << l.toStdString();
        const auto k = statereg::LeChaveAcesso(chave);
        ASSERT_TRUE(k) << l.toStdString();
        EXPECT_EQ(std::string(k->anoMes), "1803");
        ++chaves;
    }
    EXPECT_EQ(chaves, 4); // the purchase, the two sales and the cancelled one
}

} // namespace
