// Layout "013" as a patch of "014": its folder (and "012"'s against "013")
// holds only queries that differ from the newer layout's resolved ones, its
// registers are "014"'s without 0002, 0205, D197, E112, E113, E115 and 1110
// (nor the passes and check that serve them), and its field table is table
// 013's.
#include <efd/layout010_013/Layout012.h>
#include <efd/layout010_013/Layout013.h>
#include <efd/layout014_017/Layout014.h>
#include <efd/LeiautesEFD.h>
#include <efd/layout014_017/PastaDeConsultas.h>


#include <gtest/gtest.h>


namespace {

// Each layout's folder against its newer neighbour's resolved files.
TEST(Layout013, FoldersHoldOnlyQueriesThatDifferFromTheNewerLayout)
{
    EXPECT_EQ(verificaPastaDeConsultas(efd::pastaSql013(), efd::layout013(), efd::layout014()), QStringList());
    EXPECT_EQ(verificaPastaDeConsultas(efd::pastaSql012(), efd::layout012(), efd::layout013()), QStringList());
}

TEST(Layout013, IsLayout014WithTheRegistersOfTable013)
{
    efd::LayoutDef l013 = efd::layout013();
    efd::LayoutDef l014 = efd::layout014();
    EXPECT_EQ(l013.codVer, QStringLiteral("013"));
    EXPECT_EQ(l013.newer, QStringLiteral("014"));
    EXPECT_EQ(l013.sqlFolders.front(), efd::pastaSql013());
    EXPECT_EQ(l013.sqlFolders.mid(1), l014.sqlFolders);
    EXPECT_EQ(l013.windowClass, QStringLiteral("TF_ExportacaoEFD301"));
    EXPECT_EQ(l013.windowCaption, QStringLiteral("Escrituração Fiscal Digital - V. 3.0.1"));
    EXPECT_EQ(l013.scope, efd::LayoutDef::Scope::Company);
    EXPECT_EQ(l013.keysCleared, l014.keysCleared);
    EXPECT_EQ(l013.reportSections, l014.reportSections);
    EXPECT_EQ(efd::leiauteEFD(QStringLiteral("013"))().codVer, QStringLiteral("013"));

    QStringList registros = l014.registerCodes();
    for (const char* r : {"0002", "0205", "D197", "E112", "E113", "E115", "1110"})
        EXPECT_GT(registros.removeAll(QString::fromLatin1(r)), 0) << r;
    EXPECT_EQ(l013.registerCodes().join(u' ').toStdString(), registros.join(u' ').toStdString());

    // The export collection (1110's participants and units) and the D197
    // check go; E113's collection finds no E113 and collects nothing.
    QStringList passos;
    for (const efd::BlockStep& s : l013.block(QStringLiteral("0"))->steps)
        passos << s.name;
    EXPECT_FALSE(passos.contains(QStringLiteral("coleta1110")));
    EXPECT_TRUE(passos.contains(QStringLiteral("coleta1600")));
    QStringList checagens;
    for (const efd::RunCheck& c : l013.checks)
        checagens << c.query;
    EXPECT_EQ(checagens, (QStringList{QStringLiteral("Q_ValidaRegistroC400"), QStringLiteral("Q_ValidaRegistroC197")}));
    EXPECT_EQ(l014.checks.size(), 3);
    EXPECT_FALSE(l013.find(QStringLiteral("E113")));
}

// Table 013 (guide 3.0.1) against table 014 (guide 3.0.3).
TEST(Layout013, FieldTableOfTheGuide2019)
{
    const efd::LayoutDef l013 = efd::layout013();
    const efd::LayoutDef l014 = efd::layout014();
    const QStringList ausentes{"0002", "C180", "C185", "C330", "C380", "C430", "C480", "C591", "C595",
                               "C597", "C810", "C815", "C870", "C880", "H030", "1250", "1255"};
    QStringList codigos = l014.fields.codes();
    for (const QString& r : ausentes) {
        EXPECT_FALSE(l013.fields.find(r)) << r.toStdString();
        codigos.removeAll(r);
    }
    EXPECT_EQ(l013.fields.codes().join(u' ').toStdString(), codigos.join(u' ').toStdString());
    // Listed though not written.
    for (const char* r : {"0205", "D197", "E112", "E113", "E115", "1110"})
        EXPECT_TRUE(l013.fields.find(QString::fromLatin1(r))) << r;

    const struct {
        const char* reg;
        int campos;
        const char* ultimo;
    } tamanhos[] = {{"C500", 27, "COD_GRUPO_TENSAO"}, {"G130", 8, "DT_DOC"}, {"G140", 3, "COD_ITEM"},
                    {"1010", 13, "IND_GIAF4"}, {"1391", 17, "OBS"}};
    QStringList mudados;
    for (const auto& t : tamanhos) {
        const efd::RegisterFields& f = l013.fields.at(QString::fromLatin1(t.reg));
        EXPECT_EQ(f.size(), t.campos) << t.reg;
        EXPECT_EQ(f.fields.last().name, QString::fromLatin1(t.ultimo)) << t.reg;
        mudados << QString::fromLatin1(t.reg);
    }
    QStringList nomes;
    for (const auto& f : l013.fields.at(QStringLiteral("1010")).fields)
        nomes << f.name;
    EXPECT_EQ(nomes.mid(9), (QStringList{"IND_AER", "IND_GIAF1", "IND_GIAF3", "IND_GIAF4"}));
    for (const QString& r : l013.fields.codes())
        if (!mudados.contains(r)) {
            EXPECT_EQ(l013.fields.at(r).size(), l014.fields.at(r).size()) << r.toStdString();
        }
}

} // namespace
