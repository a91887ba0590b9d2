// Layout "005" as a patch of "006": "006"'s queries; table 005 lacks the
// registers of July 2012 and has H005 without MOT_INV; its window has its own
// name.
#include <efd/layout005_009/Layout005.h>
#include <efd/layout005_009/Layout006.h>
#include <efd/LeiautesEFD.h>

#include <gtest/gtest.h>

namespace {

// Every query of "005" is "006"'s: it has no folder of its own.
TEST(Layout005, ReadsTheQueriesOfLayout006)
{
    EXPECT_EQ(efd::layout005().sqlFolders, efd::layout006().sqlFolders);
}

TEST(Layout005, IsLayout006WithoutTheRegistersOfJuly2012)
{
    efd::LayoutDef l005 = efd::layout005();
    efd::LayoutDef l006 = efd::layout006();
    EXPECT_EQ(l005.codVer, QStringLiteral("005"));
    EXPECT_EQ(l005.newer, QStringLiteral("006"));
    EXPECT_EQ(l005.windowClass, QStringLiteral("TF_ExportacaoEFD204B"));
    EXPECT_EQ(l005.windowCaption, QStringLiteral("Escrituração Fiscal Digital - V. 2.0.4B"));
    ASSERT_TRUE(efd::leiauteEFD(QStringLiteral("005")));
    EXPECT_EQ(efd::leiauteEFD(QStringLiteral("005"))().codVer, QStringLiteral("005"));
    EXPECT_FALSE(l005.window.unitValueRow);
    EXPECT_FALSE(l005.window.bloco1010Switch);
    EXPECT_EQ(l005.keysCleared, l006.keysCleared);

    // Table 005: no D195 (F1), D197, H020, 1010 (F7), 1390, 1391, nor the
    // pass of 1010's indicators; H005 of three fields.
    for (const char* r : {"D195", "D197", "H020", "1010", "1390", "1391"}) {
        SCOPED_TRACE(r);
        EXPECT_FALSE(l005.find(QString::fromLatin1(r)));
        EXPECT_FALSE(l005.fields.find(QString::fromLatin1(r)));
        EXPECT_FALSE(l005.registerCodes().contains(QString::fromLatin1(r)));
    }
    EXPECT_TRUE(l006.find(QStringLiteral("D195")));
    EXPECT_TRUE(l006.find(QStringLiteral("1010")));
    EXPECT_FALSE(l005.block(QStringLiteral("1"))->step(QStringLiteral("indicadores1010")));
    EXPECT_TRUE(l005.indicators1010.isEmpty());
    EXPECT_EQ(l005.fields.at(QStringLiteral("H005")).size(), 3);
    EXPECT_EQ(l005.fields.at(QStringLiteral("H005")).indexOf(QStringLiteral("MOT_INV")), -1);
    for (const QString& r : l005.registerCodes()) {
        if (r == QLatin1String("H005") || !l006.fields.find(r))
            continue;
        ASSERT_TRUE(l005.fields.find(r)) << r.toStdString();
        EXPECT_EQ(l005.fields.at(r).size(), l006.fields.at(r).size()) << r.toStdString();
    }
}

} // namespace
