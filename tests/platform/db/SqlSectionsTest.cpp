// Tagged sections of a statement switched on and off.
#include <db/SqlSections.h>

#include <gtest/gtest.h>

namespace {

using kdb::alternaHintsSQL;
using kdb::SqlSectionError;

const QString kLive = QStringLiteral("SELECT A /*CRITERIO-A(I)*/, :DATA_INICIAL AS DI/*CRITERIO-A(F)*/ FROM T\n"
                                     "WHERE X = :X /*CRITERIO-A(I)*/AND D BETWEEN :D1 AND :D2/*CRITERIO-A(F)*/\n"
                                     "/*CRITERIO-B(I)*/ AND Y = :Y /*CRITERIO-B(F)*/");
const QString kAOff = QStringLiteral("SELECT A /*CRITERIO-A(R), ::DATA_INICIAL AS DICRITERIO-A(R)*/ FROM T\n"
                                     "WHERE X = :X /*CRITERIO-A(R)AND D BETWEEN ::D1 AND ::D2CRITERIO-A(R)*/\n"
                                     "/*CRITERIO-B(I)*/ AND Y = :Y /*CRITERIO-B(F)*/");

TEST(AlternaHintsSQL, OffRemovesEverySectionOfTheTagAndDoublesItsColons)
{
    EXPECT_EQ(alternaHintsSQL(kLive, {QStringLiteral("CRITERIO-A")}, false), kAOff);
}

TEST(AlternaHintsSQL, OnRestoresTheTextExactly)
{
    EXPECT_EQ(alternaHintsSQL(kAOff, {QStringLiteral("CRITERIO-A")}, true), kLive);
}

TEST(AlternaHintsSQL, SeveralTagsRoundTrip)
{
    const QStringList both = {QStringLiteral("CRITERIO-A"), QStringLiteral("CRITERIO-B")};
    const QString off = alternaHintsSQL(kLive, both, false);
    EXPECT_FALSE(off.contains(QStringLiteral("(I)*/")));
    EXPECT_TRUE(off.contains(QStringLiteral("/*CRITERIO-B(R) AND Y = ::Y CRITERIO-B(R)*/")));
    EXPECT_EQ(alternaHintsSQL(off, both, true), kLive);
}

TEST(AlternaHintsSQL, SectionAlreadyInFormAndAbsentTagChangeNothing)
{
    EXPECT_EQ(alternaHintsSQL(kAOff, {QStringLiteral("CRITERIO-A")}, false), kAOff);
    EXPECT_EQ(alternaHintsSQL(kLive, {QStringLiteral("CRITERIO-A")}, true), kLive);
    EXPECT_EQ(alternaHintsSQL(kLive, {QStringLiteral("CRITERIO-Z")}, false), kLive);
    EXPECT_EQ(alternaHintsSQL(kLive, {}, false), kLive);
}

struct Mismatch {
    const char* name;
    const char* sql;
    bool on;
};

// Names the case in test output.
void PrintTo(const Mismatch& c, std::ostream* os) { *os << c.name; }

class AlternaHintsMismatch : public ::testing::TestWithParam<Mismatch> {};

TEST_P(AlternaHintsMismatch, Throws)
{
    EXPECT_THROW(alternaHintsSQL(QString::fromUtf8(GetParam().sql), {QStringLiteral("T")}, GetParam().on),
                 SqlSectionError);
}

INSTANTIATE_TEST_SUITE_P(
    Table, AlternaHintsMismatch,
    ::testing::Values(Mismatch{"LiveStartWithoutEnd", "SELECT 1 /*T(I)*/ , 2", false},
                      Mismatch{"LiveEndWithoutStart", "SELECT 1 , 2 /*T(F)*/", false},
                      Mismatch{"LiveEndBeforeItsStart", "SELECT 1 /*T(F)*/ , 2 /*T(I)*/ , 3 /*T(F)*/", false},
                      Mismatch{"LiveEndOnlyBeforeStart", "SELECT 1 /*T(F)*/ , 2 /*T(I)*/", false},
                      Mismatch{"LiveStartRepeated", "SELECT 1 /*T(I)*/ , 2 /*T(I)*/ , 3 /*T(F)*/", false},
                      Mismatch{"LiveStrayEndAfterSections", "SELECT /*T(I)*/ 1 /*T(F)*/ , 2 /*T(F)*/", false},
                      Mismatch{"RemovedStartWithoutEnd", "SELECT 1 /*T(R) , 2", true},
                      Mismatch{"RemovedEndBeforeItsStart", "SELECT 1 T(R)*/ , /*T(R) 2 T(R)*/", true}),
    [](const ::testing::TestParamInfo<Mismatch>& i) { return std::string(i.param.name); });

} // namespace
