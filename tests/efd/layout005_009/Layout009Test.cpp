// Layout "009" as a patch of "010": its folder holds only queries that differ
// from "010"'s resolved ones, its registers are "010"'s without C101, D101,
// E300 to E316, the C800 family and 1600, its field table is table 009's,
// its block K is written only when the assessment asks for it, and its
// window is "010"'s under its own name.
#include <efd/layout005_009/Layout009.h>
#include <efd/layout010_013/Layout010.h>
#include <efd/layout014_017/Fixture017.h>
#include <efd/layout014_017/PastaDeConsultas.h>
#include <efd/LeiautesEFD.h>
#include <efd/export/TF_ExportacaoEFD.h>

#include <gtest/gtest.h>

#include <QCheckBox>
#include <widgets/DateEditor.h>

#include <memory>

namespace {

TEST(Layout009, FolderHoldsOnlyQueriesThatDifferFromLayout010)
{
    EXPECT_EQ(verificaPastaDeConsultas(efd::pastaSql009(), efd::layout009(), efd::layout010()), QStringList());
}

TEST(Layout009, IsLayout010WithoutTheRegistersOf2016)
{
    const efd::LayoutDef l009 = efd::layout009();
    const efd::LayoutDef l010 = efd::layout010();
    EXPECT_EQ(l009.codVer, QStringLiteral("009"));
    EXPECT_EQ(l009.newer, QStringLiteral("010"));
    EXPECT_EQ(l009.sqlFolders.front(), efd::pastaSql009());
    EXPECT_EQ(l009.sqlFolders.mid(1), l010.sqlFolders);
    EXPECT_EQ(l009.windowClass, QStringLiteral("TF_ExportacaoEFD214"));
    EXPECT_EQ(l009.windowCaption, QStringLiteral("Escrituração Fiscal Digital - V. 2.0.14"));
    EXPECT_EQ(l009.scope, l010.scope);
    EXPECT_EQ(l009.keysCleared, l010.keysCleared);
    EXPECT_EQ(l009.checks.size(), l010.checks.size());
    EXPECT_EQ(l009.reportSections, l010.reportSections);
    ASSERT_TRUE(efd::leiauteEFD(QStringLiteral("009")));
    EXPECT_EQ(efd::leiauteEFD(QStringLiteral("009"))().codVer, QStringLiteral("009"));
    EXPECT_TRUE(efd::leiautesEFD().contains(QStringLiteral("009")));

    QStringList registros = l010.registerCodes();
    for (const char* r : {"C101", "C800", "C810", "C815", "C820", "C830", "C850", "C860", "C870", "C880", "C890",
                          "D101", "E300", "E310", "E311", "E312", "E313", "E316", "1600"})
        registros.removeAll(QString::fromLatin1(r));
    // Block K's production: the offal orders with their offal and inputs,
    // then the others with their deboning, hanging and inputs.
    const qsizetype k230 = registros.indexOf(QStringLiteral("K230"));
    registros.erase(registros.begin() + k230, registros.begin() + registros.indexOf(QStringLiteral("K250")));
    for (const char* r : {"K235", "K235", "K235", "K230", "K235", "K235", "K230"})
        registros.insert(k230, QString::fromLatin1(r));
    EXPECT_EQ(l009.registerCodes().join(u' ').toStdString(), registros.join(u' ').toStdString());
    efd::LayoutDef l = l009;
    for (const char* consulta : {"Q_RegistroK230", "Q_RegistroK230_miudos"})
        EXPECT_TRUE(l.find(QStringLiteral("K230"), QString::fromLatin1(consulta))) << consulta;
    for (const char* consulta : {"Q_RegistroK235_DESOSSA", "Q_RegistroK235_TENDAL", "Q_RegistroMIUDOS",
                                 "Q_RegistroK235_Insumos"})
        EXPECT_TRUE(l.find(QStringLiteral("K235"), QString::fromLatin1(consulta))) << consulta;

    // Table 009 has no C101, D101 nor E300 family; it lists the CF-e
    // registers and 1600, which are not written.
    for (const char* r : {"C101", "D101", "E300", "E310", "E311", "E312", "E313", "E316"})
        EXPECT_FALSE(l009.fields.find(QString::fromLatin1(r))) << r;
    for (const char* r : {"C800", "C850", "C860", "C890", "1600", "0210", "K230", "K235"})
        EXPECT_TRUE(l009.fields.find(QString::fromLatin1(r))) << r;
    for (const QString& r : l009.fields.codes())
        EXPECT_EQ(l009.fields.at(r).size(), l010.fields.at(r).size()) << r.toStdString();

    // No card operations: no collection of their participants.
    const efd::BlockDef* b0 = const_cast<efd::LayoutDef&>(l009).block(QStringLiteral("0"));
    QStringList passos;
    for (const efd::BlockStep& s : b0->steps)
        passos << s.name;
    EXPECT_FALSE(passos.contains(QStringLiteral("coleta1600")));
    EXPECT_TRUE(passos.contains(QStringLiteral("notasC100")));

    // Block K has a switch; no other block has one.
    for (const efd::BlockDef& b : l009.blocks)
        EXPECT_EQ(bool(b.when), b.code == u"K") << b.code.toStdString();

    // The editor of "010".
    EXPECT_EQ(l009.editor.lock, efd::LayoutDef::Editor::Lock::AssessmentBlockK);
    EXPECT_TRUE(l009.editor.baseDateAlwaysPeriodEnd);
    EXPECT_FALSE(l009.editor.baseDateExit);
    EXPECT_EQ(l009.editor.storedOwnership, l010.editor.storedOwnership);
    EXPECT_EQ(l009.editor.ownershipColumns, l010.editor.ownershipColumns);
}

// The window of "009" over the fixture's January 2023 (assessment 100): named
// and titled by its layout, its inventory editor "010"'s.
class Janela009 : public Fixture017 {
protected:
    std::unique_ptr<TF_ExportacaoEFD> janela()
    {
        auto w = std::make_unique<TF_ExportacaoEFD>(nullptr, 1, 100, 1, QDate(2023, 1, 1), QDate(2023, 1, 31),
                                                       dir.file(QStringLiteral("efd.txt")), QVariant(), efd::layout009());
        w->show();
        return w;
    }
};

TEST_F(Janela009, IsNamedAndTitledByItsLayout)
{
    auto w = janela();
    EXPECT_EQ(w->objectName(), QStringLiteral("F_ExportacaoEFD214"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Escrituração Fiscal Digital - V. 2.0.14"));
}

} // namespace
