// The demo's March 2017, found through the period's layout code (the path of
// scripts/sample-efd) and written in layout "011": it passes the layout's
// check and holds the month as computed and closed, its access keys valid.
#include <efd/layout014_017/Demo2022.h>
#include <efd/layout014_017/VerificaLeiaute017.h>

#include <efd/layout010_013/Layout011.h>

#include <statereg/FiscalIds.h>
#include <support/QtPrinters.h>

namespace {

using Demo2017Test = Demo2022;

TEST_F(Demo2017Test, March2017PassesTheChecksOfLayout011)
{
    const QStringList arquivo = exporta(17003);
    EXPECT_EQ(versao, QStringLiteral("011"));
    ASSERT_FALSE(arquivo.isEmpty());
    EXPECT_TRUE(arquivo.front().startsWith(
        QStringLiteral("|0000|011|0|01032017|31032017|Alimentos Serra Azul Ltda|11222333000181||MS|")))
        << arquivo.front().toStdString();
    EXPECT_EQ(verificaLeiaute(arquivo, efd::layout011().fields), QStringList());
    EXPECT_EQ(problemas, 0);

    const auto comInicio = [&](const char* inicio) { return filtradas(arquivo, {QString::fromLatin1(inicio)}); };
    // Debits 1 152,00, 468,00 and 192,00 with the user's 25,00; the cattle's
    // credit 756,00; IPI 195,00. The model 01 note is carried by the company
    // itself; the freight and the bill have no account and no municipality.
    const struct {
        const char* inicio;
        const char* linha;
    } linhas[] = {
        {"|E110|", "|E110|1812,00|0,00|25,00|0,00|756,00|0,00|0,00|0,00|0,00|1081,00|0,00|1081,00|0,00|0,00|"},
        {"|E111|", "|E111|MS000099|Outros débitos|25,00|"},
        {"|E116|", "|E116|000|1081,00|10042017|1015|||||032017|"},
        {"|E520|", "|E520|0,00|195,00|0,00|0,00|0,00|0,00|195,00|"},
        {"|C160|", "|C160||HQR4B21|8|104,50|100,00|MS|"},
        {"|D100|", "|D100|0|1|4302|57|00|001||7701|35170361186888000193570010000077011100077010|12032017|14032017|0||"
                   "310,00|0,00|2|310,00|0,00|0,00|0,00|||"},
        {"|D500|", "|D500|0|1|4301|22|00|1||103789|03032017|07032017|380,00|0,00|380,00|0,00|0,00|0,00|0,00|0,00||"
                   "2,47|11,40||1|"},
    };
    for (const auto& l : linhas)
        EXPECT_EQ(comInicio(l.inicio), QStringList{QString::fromUtf8(l.linha)});

    int chaves = 0;
    for (const QString& l : comInicio("|C100|")) {
        const std::string chave = campos(l).value(8).toStdString();
        if (campos(l).value(4) == u"01") {
            EXPECT_TRUE(chave.empty()) << l.toStdString();
            continue;
        }
        EXPECT_TRUE(statereg::ChaveAcessoValida(chave)) << l.toStdString();
        const auto k = statereg::LeChaveAcesso(chave);
        ASSERT_TRUE(k) << l.toStdString();
        EXPECT_EQ(std::string(k->anoMes), "1703");
        ++chaves;
    }
    EXPECT_EQ(chaves, 4); // the purchase, the two sales and the cancelled one
    for (const QString& l : comInicio("|D100|")) {
        const std::string chave = campos(l).value(9).toStdString();
        EXPECT_TRUE(statereg::ChaveAcessoValida(chave)) << l.toStdString();
    }
}

} // namespace
