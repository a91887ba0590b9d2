// The demo's March 2014, found through the period's layout code (the path of
// scripts/sample-efd) and written in layout "008": it passes the check of
// table 008 and holds the month as computed and closed; block H takes the
// stock of the base date under the period's end. The rules "008" writes
// differently from "009" are run on the demo's 2023 months, whose data
// reaches them.
#include <efd/layout014_017/Demo2022.h>
#include <efd/layout014_017/Fixture017.h>
#include <efd/layout014_017/VerificaLeiaute017.h>

#include <efd/layout005_009/Layout008.h>
#include <efd/layout005_009/Layout009.h>

#include <statereg/FiscalIds.h>

namespace {

using Demo2014Test = Demo2022;

TEST_F(Demo2014Test, March2014PassesTheChecksOfLayout008)
{
    const QStringList arquivo = exporta(14003);
    EXPECT_EQ(versao, QStringLiteral("008"));
    ASSERT_FALSE(arquivo.isEmpty());
    EXPECT_TRUE(arquivo.front().startsWith(
        QStringLiteral("|0000|008|0|01032014|31032014|Alimentos Serra Azul Ltda|11222333000181||MS|")))
        << arquivo.front().toStdString();
    EXPECT_EQ(campos(arquivo.front()).size(), 15);
    EXPECT_EQ(verificaLeiaute(arquivo, efd::layout008().fields), QStringList());
    EXPECT_EQ(problemas, 0);

    const auto comInicio = [&](const char* inicio) { return filtradas(arquivo, {QString::fromLatin1(inicio)}); };
    // The beef's 720,00 against the salt's 60,00; the coupons' goods were
    // taxed earlier by ST.
    EXPECT_EQ(comInicio("|E110|"),
              QStringList{QStringLiteral("|E110|720,00|0,00|0,00|0,00|60,00|0,00|0,00|0,00|0,00|660,00|0,00|660,00|0,00|0,00|")});
    EXPECT_EQ(comInicio("|E116|"), QStringList{QStringLiteral("|E116|000|660,00|10042014|1015|||||032014|")});
    int chaves = 0;
    for (const QString& l : comInicio("|C100|")) {
        EXPECT_TRUE(statereg::ChaveAcessoValida(campos(l).value(8).toStdString())) << l.toStdString();
        ++chaves;
    }
    EXPECT_EQ(chaves, 2);

    // The fiscal printer's day: two reductions, each with its coupon.
    EXPECT_EQ(filtradas(arquivo, {QStringLiteral("|C400|"), QStringLiteral("|C405|"), QStringLiteral("|C460|")}),
              (QStringList{QStringLiteral("|C400|2D|ECF-IF MP-4000 TH|BE051075610000012345|001|"),
                           QStringLiteral("|C405|14032014|1|41|320|35120,40|112,00|"),
                           QStringLiteral("|C460|2D|00|310|14032014|112,00|1,85|8,51|||"),
                           QStringLiteral("|C405|14032014|1|42|370|35205,30|84,90|"),
                           QStringLiteral("|C460|2D|00|360|14032014|84,90|1,40|6,45|||")}));
    EXPECT_EQ(comInicio("|C001|"), QStringList{QStringLiteral("|C001|0|")});

    // Table 008 has no 0210 and no block K.
    for (const char* r : {"|0210|", "|K", "|9900|K", "|9900|0210|"})
        EXPECT_TRUE(comInicio(r).isEmpty()) << r;
    EXPECT_EQ(arquivo.value(arquivo.indexOf(QStringLiteral("|H990|2|")) + 1), QStringLiteral("|1001|0|"));
    EXPECT_EQ(comInicio("|1010|"), QStringList{QStringLiteral("|1010|N|N|N|N|N|N|N|N|N|")});
}

// Block H on a base date of the month: the stock of that date (the salt
// before its use of the 20th), under an H005 dated the period's end, in the
// ten fields of table 008's H010, of the company's own possession.
TEST_F(Demo2014Test, BlockHIsDatedThePeriodsEnd)
{
    const QStringList arquivo = exportaApuracao(db(), efd::layout008(), 14003, dir.file(QStringLiteral("h.txt")),
                                                &problemas, QDate(2014, 3, 15));
    EXPECT_EQ(verificaLeiaute(arquivo, efd::layout008().fields), QStringList());
    EXPECT_EQ(problemas, 0);
    EXPECT_EQ(filtradas(arquivo, {QStringLiteral("|H0")}),
              (QStringList{QStringLiteral("|H001|0|"), QStringLiteral("|H005|31032014|500,00|01|"),
                           QStringLiteral("|H010|M1401|KG|500,000|1,000000|500,00|0||||")}));
}

// February 2023's stock of 31/12/2022, whose cheese is partly held by a
// customer (layout "017" writes it on a line of its own with IND_PROP 1 and
// the customer): "008" has one line per item, all of the informant's own
// possession, and no participant for them.
TEST_F(Demo2014Test, BlockHHasNoOwnershipOfOthers)
{
    const QStringList arquivo = exportaApuracao(db(), efd::layout008(), 2, dir.file(QStringLiteral("h.txt")),
                                                &problemas, QDate(2022, 12, 31));
    EXPECT_EQ(filtradas(arquivo, {QStringLiteral("|H010|")}),
              (QStringList{QStringLiteral("|H010|1001|UN|12000,000|2,900000|34800,00|0||||"),
                           QStringLiteral("|H010|1002|KG|650,000|21,500000|13975,00|0||||"),
                           QStringLiteral("|H010|M200|LT|8000,000|2,104444|16835,55|0||||"),
                           QStringLiteral("|H010|M201|UN|6000,000|0,300000|1800,00|0||||")}));
    EXPECT_EQ(filtradas(arquivo, {QStringLiteral("|H005|")}),
              QStringList{QStringLiteral("|H005|28022023|67410,55|01|")});
}

} // namespace
