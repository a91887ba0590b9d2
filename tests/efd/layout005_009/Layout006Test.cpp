// Layout "006" as a patch of "007": its folder holds only queries that differ
// from "007"'s resolved ones; its registers and passes are "007"'s but for
// C465's field table; table 006's own widths and requirements; its window.
#include <efd/layout005_009/Layout006.h>
#include <efd/layout005_009/Layout007.h>
#include <efd/layout014_017/PastaDeConsultas.h>
#include <efd/LeiautesEFD.h>

#include <gtest/gtest.h>

namespace {

TEST(Layout006, FolderHoldsOnlyQueriesThatDifferFromLayout007)
{
    EXPECT_EQ(verificaPastaDeConsultas(efd::pastaSql006(), efd::layout006(), efd::layout007()), QStringList());
}

TEST(Layout006, IsLayout007WithItsOwnWindowAndTable)
{
    efd::LayoutDef l006 = efd::layout006();
    efd::LayoutDef l007 = efd::layout007();
    EXPECT_EQ(l006.codVer, QStringLiteral("006"));
    EXPECT_EQ(l006.newer, QStringLiteral("007"));
    EXPECT_EQ(l006.sqlFolders.front(), efd::pastaSql006());
    EXPECT_EQ(l006.sqlFolders.mid(1), l007.sqlFolders);
    EXPECT_EQ(l006.windowClass, QStringLiteral("TF_ExportacaoEFD209B"));
    EXPECT_EQ(l006.windowCaption, QStringLiteral("Escrituração Fiscal Digital - V. 2.0.9B"));
    ASSERT_TRUE(efd::leiauteEFD(QStringLiteral("006")));
    EXPECT_EQ(efd::leiauteEFD(QStringLiteral("006"))().codVer, QStringLiteral("006"));
    // No unit-value choice and no 1010 switch from the launcher.
    EXPECT_FALSE(l006.window.unitValueRow);
    EXPECT_FALSE(l006.window.bloco1010Switch);
    EXPECT_TRUE(l007.window.bloco1010Switch);
    EXPECT_EQ(l006.keysCleared, l007.keysCleared);
    EXPECT_EQ(l006.registerCodes(), l007.registerCodes());
    EXPECT_TRUE(l006.find(QStringLiteral("1010")));

    // Table 006 (guides 2.0.9 and 2.0.10): no C465; ECF_FAB of 20; 0100's
    // e-mail and municipality not required; the rest as table 007.
    EXPECT_TRUE(l007.fields.find(QStringLiteral("C465")));
    EXPECT_FALSE(l006.fields.find(QStringLiteral("C465")));
    for (const QString& r : l007.registerCodes()) {
        if (!l007.fields.find(r))
            continue;
        ASSERT_TRUE(l006.fields.find(r)) << r.toStdString();
        EXPECT_EQ(l006.fields.at(r).size(), l007.fields.at(r).size()) << r.toStdString();
    }
    const struct {
        const char* reg;
        const char* campo;
        int largura;
        bool obrigatorio;
    } campos[] = {{"C114", "ECF_FAB", 20, true},
                  {"C400", "ECF_FAB", 20, true},
                  {"0100", "EMAIL", 0, false},
                  {"0100", "COD_MUN", 7, false}};
    for (const auto& c : campos) {
        SCOPED_TRACE(std::string(c.reg) + " " + c.campo);
        const efd::RegisterFields& r = l006.fields.at(QString::fromLatin1(c.reg));
        const int i = r.indexOf(QString::fromLatin1(c.campo));
        ASSERT_GE(i, 0);
        EXPECT_EQ(r.fields[i].width, c.largura);
        EXPECT_EQ(r.fields[i].required, c.obrigatorio);
    }

    // G140 is bound by the document alone.
    QStringList g140;
    for (const efd::ParentBinding& b : l006.find(QStringLiteral("G140"))->bindings)
        g140 << b.param;
    EXPECT_TRUE(g140.contains(QStringLiteral("ID_NOTA_FISCAL")));
    EXPECT_FALSE(g140.contains(QStringLiteral("ID_ITEM_NOTA")));
}

} // namespace
