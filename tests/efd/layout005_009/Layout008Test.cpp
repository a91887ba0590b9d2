// Layout "008" as a patch of "009": its folder holds only queries that differ
// from "009"'s resolved ones, its registers are "009"'s without 0210 and
// block K, its field table is table 008's and its window has its own name.
#include <efd/layout005_009/Layout008.h>
#include <efd/layout005_009/Layout009.h>
#include <efd/layout014_017/PastaDeConsultas.h>
#include <efd/LeiautesEFD.h>

#include <gtest/gtest.h>

namespace {

TEST(Layout008, FolderHoldsOnlyQueriesThatDifferFromLayout009)
{
    EXPECT_EQ(verificaPastaDeConsultas(efd::pastaSql008(), efd::layout008(), efd::layout009()), QStringList());
}

TEST(Layout008, IsLayout009WithoutBlockKNor0210)
{
    efd::LayoutDef l008 = efd::layout008();
    const efd::LayoutDef l009 = efd::layout009();
    EXPECT_EQ(l008.codVer, QStringLiteral("008"));
    EXPECT_EQ(l008.newer, QStringLiteral("009"));
    EXPECT_EQ(l008.sqlFolders.front(), efd::pastaSql008());
    EXPECT_EQ(l008.sqlFolders.mid(1), l009.sqlFolders);
    EXPECT_EQ(l008.windowClass, QStringLiteral("TF_ExportacaoEFD213"));
    EXPECT_EQ(l008.windowCaption, QStringLiteral("Escrituração Fiscal Digital - V. 2.0.13"));
    // The window and editor of 008: its switch's name and sizes, no lock, one
    // base date regenerated; the account handed back, as 009 hands it.
    EXPECT_EQ(l008.window.editorSwitchName, QStringLiteral("CheckBox1"));
    EXPECT_EQ(l008.window.size, QSize(835, 350));
    EXPECT_EQ(l008.editor.lock, efd::LayoutDef::Editor::Lock::None);
    EXPECT_TRUE(l008.editor.regeneratesOneBaseDate);
    EXPECT_TRUE(l008.window.handsAccountBack);
    EXPECT_TRUE(l009.window.handsAccountBack);
    EXPECT_EQ(l009.window.editorSwitchName, QStringLiteral("chkRegistroH010"));
    ASSERT_TRUE(efd::leiauteEFD(QStringLiteral("008")));
    EXPECT_EQ(efd::leiauteEFD(QStringLiteral("008"))().codVer, QStringLiteral("008"));
    EXPECT_EQ(l008.keysCleared, l009.keysCleared);

    QStringList registros;
    for (const QString& r : l009.registerCodes())
        if (r != u"0210" && !r.startsWith(u'K'))
            registros << r;
    EXPECT_EQ(l008.registerCodes(), registros);
    EXPECT_FALSE(l008.block(QStringLiteral("K")));
    QStringList passos;
    for (const efd::BlockStep& s : l008.block(QStringLiteral("0"))->steps)
        passos << s.name;
    for (const char* p : {"coletaBlocoK", "coletaOrdensK", "coleta0210"})
        EXPECT_FALSE(passos.contains(QString::fromLatin1(p))) << p;
    EXPECT_TRUE(passos.contains(QStringLiteral("coleta1400")));

    // Table 008: no 0210 nor block K; H010 without VL_ITEM_IR.
    for (const char* r : {"0210", "K001", "K200", "K230", "K235", "K990"})
        EXPECT_FALSE(l008.fields.find(QString::fromLatin1(r))) << r;
    ASSERT_TRUE(l008.fields.find(QStringLiteral("H010")));
    EXPECT_EQ(l008.fields.at(QStringLiteral("H010")).size(), 10);
    EXPECT_EQ(l008.fields.at(QStringLiteral("H010")).indexOf(QStringLiteral("VL_ITEM_IR")), -1);
    EXPECT_EQ(l009.fields.at(QStringLiteral("H010")).size(), 11);
}

} // namespace
