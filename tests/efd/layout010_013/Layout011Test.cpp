// Layout "011" as a patch of "012": its folder holds only queries that differ
// from "012"'s resolved ones, its registers and run are "012"'s without the
// collection of transport documents of companies without a city (D100 writes
// no municipality), its field table is table 011's, and the registry row
// "011" opens its window.
#include <efd/layout010_013/Layout011.h>
#include <efd/layout010_013/Layout012.h>
#include <efd/layout014_017/Fixture017.h>
#include <efd/layout014_017/Layout017.h>
#include <efd/LeiautesEFD.h>
#include <efd/layout014_017/PastaDeConsultas.h>
#include <efd/export/TF_ExportacaoEFD.h>

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(Layout011, FolderHoldsOnlyQueriesThatDifferFromLayout012)
{
    EXPECT_EQ(verificaPastaDeConsultas(efd::pastaSql011(), efd::layout011(), efd::layout012()), QStringList());
}

TEST(Layout011, IsLayout012WithoutTheDocumentsWithoutCity)
{
    efd::LayoutDef l011 = efd::layout011();
    efd::LayoutDef l012 = efd::layout012();
    EXPECT_EQ(l011.codVer, QStringLiteral("011"));
    EXPECT_EQ(l011.newer, QStringLiteral("012"));
    EXPECT_EQ(l011.sqlFolders.front(), efd::pastaSql011());
    EXPECT_EQ(l011.sqlFolders.mid(1), l012.sqlFolders);
    EXPECT_EQ(l011.scope, l012.scope);
    EXPECT_EQ(l011.editor.storedOwnership, l012.editor.storedOwnership);
    EXPECT_EQ(l011.registerCodes(), l012.registerCodes());
    QStringList checagens, checagens012;
    for (const efd::RunCheck& c : l011.checks)
        checagens << c.query;
    for (const efd::RunCheck& c : l012.checks)
        checagens012 << c.query;
    EXPECT_EQ(checagens, checagens012);

    // No municipality in D100: nothing is collected before it, and key 19
    // and its report section go.
    ASSERT_TRUE(l012.find(QStringLiteral("D100"))->when);
    EXPECT_FALSE(l011.find(QStringLiteral("D100"))->when);
    QList<int> chaves = l012.keysCleared;
    EXPECT_EQ(chaves.removeAll(int(efd::ChaveDocumentoSemCidade)), 1);
    EXPECT_EQ(l011.keysCleared, chaves);
    QStringList secoes = l012.reportSections;
    EXPECT_EQ(secoes.removeAll(QStringLiteral("Q_InconsistenciaSemCidade")), 1);
    EXPECT_EQ(l011.reportSections, secoes);
}

// Table 011 (guide 2.0.20, for 2017) against table 012: no E531, D100
// without its municipalities, K220 with one quantity.
TEST(Layout011, FieldTableOfTheGuide2017)
{
    const efd::LayoutDef l011 = efd::layout011();
    const efd::LayoutDef l012 = efd::layout012();
    QStringList codigos = l012.fields.codes();
    EXPECT_EQ(codigos.removeAll(QStringLiteral("E531")), 1);
    EXPECT_EQ(l011.fields.codes(), codigos);

    auto nomes = [](const efd::RegisterFields& f) {
        QStringList n;
        for (const efd::FieldDef& d : f.fields)
            n << d.name;
        return n;
    };
    const efd::RegisterFields& d100 = l011.fields.at(QStringLiteral("D100"));
    const efd::RegisterFields& d100_012 = l012.fields.at(QStringLiteral("D100"));
    EXPECT_EQ(d100.size(), 23);
    EXPECT_EQ(d100.level, d100_012.level);
    ASSERT_EQ(d100_012.size(), 25);
    EXPECT_EQ(nomes(d100_012).mid(23), (QStringList{"COD_MUN_ORIG", "COD_MUN_DEST"}));
    for (int i = 0; i < d100.size(); ++i) {
        EXPECT_EQ(d100.fields[i].name, d100_012.fields[i].name) << i;
        EXPECT_EQ(d100.fields[i].kind, d100_012.fields[i].kind) << i;
        EXPECT_EQ(d100.fields[i].width, d100_012.fields[i].width) << i;
        EXPECT_EQ(d100.fields[i].decimals, d100_012.fields[i].decimals) << i;
        EXPECT_EQ(d100.fields[i].required, d100_012.fields[i].required) << i;
        EXPECT_EQ(d100.fields[i].check, d100_012.fields[i].check) << i;
    }

    const efd::RegisterFields& k220 = l011.fields.at(QStringLiteral("K220"));
    EXPECT_EQ(nomes(k220), (QStringList{"REG", "DT_MOV", "COD_ITEM_ORI", "COD_ITEM_DEST", "QTD"}));
    EXPECT_EQ(k220.level, l012.fields.at(QStringLiteral("K220")).level);
    EXPECT_EQ(k220.fields.last().decimals, l012.fields.at(QStringLiteral("K220")).fields[4].decimals);

    for (const QString& r : l011.fields.codes())
        if (r != QLatin1String("D100") && r != QLatin1String("K220")) {
            EXPECT_EQ(nomes(l011.fields.at(r)), nomes(l012.fields.at(r))) << r.toStdString();
        }
}

using Janela011 = Fixture017;

// The registry row "011" gives the layout whose window is named and titled
// as the 2017 program's.
TEST_F(Janela011, RegistryRowOpensTheWindowOfLayout011)
{
    EXPECT_TRUE(efd::leiautesEFD().contains(QStringLiteral("011")));
    const auto leiaute = efd::leiauteEFD(QStringLiteral("011"));
    ASSERT_TRUE(leiaute);
    EXPECT_EQ(leiaute().codVer, QStringLiteral("011"));
    auto w = std::make_unique<TF_ExportacaoEFD>(nullptr, 1, 100, 1, QDate(2023, 1, 1), QDate(2023, 1, 31),
                                                   dir.file(QStringLiteral("efd.txt")), QVariant(), leiaute());
    EXPECT_EQ(w->objectName(), QStringLiteral("F_ExportacaoEFD219"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Escrituração Fiscal Digital - V. 2.0.19"));
}

} // namespace
