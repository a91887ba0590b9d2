// Layout "007" as a patch of "008": its folder holds only queries that differ
// from "008"'s resolved ones, its registers, passes and field table are
// "008"'s and its window has its own name.
#include <efd/layout005_009/Layout007.h>
#include <efd/layout005_009/Layout008.h>
#include <efd/layout014_017/PastaDeConsultas.h>
#include <efd/LeiautesEFD.h>

#include <gtest/gtest.h>

namespace {

TEST(Layout007, FolderHoldsOnlyQueriesThatDifferFromLayout008)
{
    EXPECT_EQ(verificaPastaDeConsultas(efd::pastaSql007(), efd::layout007(), efd::layout008()), QStringList());
}

TEST(Layout007, IsLayout008WithItsOwnWindowName)
{
    efd::LayoutDef l007 = efd::layout007();
    efd::LayoutDef l008 = efd::layout008();
    EXPECT_EQ(l007.codVer, QStringLiteral("007"));
    EXPECT_EQ(l007.newer, QStringLiteral("008"));
    EXPECT_EQ(l007.sqlFolders.front(), efd::pastaSql007());
    EXPECT_EQ(l007.sqlFolders.mid(1), l008.sqlFolders);
    EXPECT_EQ(l007.windowClass, QStringLiteral("TF_ExportacaoEFD211"));
    EXPECT_EQ(l007.windowCaption, QStringLiteral("Escrituração Fiscal Digital - V. 2.0.11"));
    ASSERT_TRUE(efd::leiauteEFD(QStringLiteral("007")));
    EXPECT_EQ(efd::leiauteEFD(QStringLiteral("007"))().codVer, QStringLiteral("007"));
    EXPECT_TRUE(efd::leiautesEFD().contains(QStringLiteral("007")));
    // 008's window without the account and inactive-item rows, whose editor
    // switch closes the grid; 008's editor.
    EXPECT_FALSE(l007.window.accountRow);
    EXPECT_FALSE(l007.window.handsAccountBack);
    EXPECT_FALSE(l007.window.inactiveItemsRow);
    EXPECT_TRUE(l007.window.editorSwitchClosesGrid);
    EXPECT_EQ(l007.window.size, l008.window.size);
    EXPECT_EQ(l007.window.editorSize, l008.window.editorSize);
    EXPECT_EQ(l007.window.editorSwitchName, l008.window.editorSwitchName);
    EXPECT_EQ(l007.editor.lock, l008.editor.lock);
    EXPECT_EQ(l007.editor.regeneratesOneBaseDate, l008.editor.regeneratesOneBaseDate);
    EXPECT_EQ(l007.keysCleared, l008.keysCleared);
    EXPECT_EQ(l007.registerCodes(), l008.registerCodes());

    QStringList passos007, passos008;
    for (const efd::BlockStep& s : l007.block(QStringLiteral("0"))->steps)
        passos007 << s.name;
    for (const efd::BlockStep& s : l008.block(QStringLiteral("0"))->steps)
        passos008 << s.name;
    EXPECT_EQ(passos007, passos008);

    // Table 007 (guides 2.0.12 and 2.0.13) is table 008.
    for (const QString& r : l008.registerCodes()) {
        if (!l008.fields.find(r))
            continue;
        ASSERT_TRUE(l007.fields.find(r)) << r.toStdString();
        EXPECT_EQ(l007.fields.at(r).size(), l008.fields.at(r).size()) << r.toStdString();
    }
    EXPECT_EQ(l007.fields.at(QStringLiteral("H010")).size(), 10);
}

} // namespace
