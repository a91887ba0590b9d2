#include <i18n/ComponentLocalizer.h>

#include <TempDir.h>

#include <QFile>
#include <gtest/gtest.h>

namespace {

QString writeFile(const TempDir& dir, const QString& name, const QByteArray& text)
{
    const QString path = dir.file(name);
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(text);
    return path;
}

struct LanguageCase {
    const char* name;
    QByteArray ini;
    int index;
    const char* language; // expected selection
    const char* text;     // expected text of key cxSDateToday

    friend void PrintTo(const LanguageCase& c, std::ostream* os) { *os << c.name; }
};

class LanguageChoice : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(LanguageChoice, SelectsByFilePosition)
{
    const LanguageCase& c = GetParam();
    TempDir dir;
    ComponentLocalizer loc;
    ASSERT_TRUE(loc.load(writeFile(dir, QStringLiteral("t.ini"), c.ini)));
    loc.selectLanguage(c.index);
    EXPECT_EQ(loc.selectedLanguage(), QString::fromUtf8(c.language));
    EXPECT_EQ(loc.text(QStringLiteral("cxSDateToday"), QStringLiteral("Today")), QString::fromUtf8(c.text));
}

// The groups are counted as the file lists them, not in name order.
INSTANTIATE_TEST_SUITE_P(
    Files, LanguageChoice,
    ::testing::Values(
        LanguageCase{"SecondOfThree",
                     "[Zulu]\ncxSDateToday=Z\n[Portugues]\ncxSDateToday=Hoje\n[Alemao]\ncxSDateToday=Heute\n", 1,
                     "Portugues", "Hoje"},
        LanguageCase{"SingleLanguage", "[Portugues]\ncxSDateToday=Hoje\n", 1, "Portugues", "Hoje"},
        LanguageCase{"KeyMissingFallsBack", "[A]\nx=1\n[B]\ny=2\n", 1, "B", "Today"},
        LanguageCase{"NoGroupAtAll", "cxSDateToday=Hoje\n", 1, "", "Today"}),
    [](const auto& tc) { return std::string(tc.param.name); });

TEST(ComponentLocalizer, ValueWithCommasStaysOneText)
{
    TempDir dir;
    ComponentLocalizer loc;
    ASSERT_TRUE(loc.load(writeFile(dir, QStringLiteral("t.ini"), "[A]\n[B]\ncxSFilter=Filtrar, ordenar\n")));
    loc.selectLanguage(1);
    EXPECT_EQ(loc.text(QStringLiteral("cxSFilter")), QStringLiteral("Filtrar, ordenar"));
}

TEST(ComponentLocalizer, MissingFileLeavesTextsAlone)
{
    ComponentLocalizer loc;
    EXPECT_FALSE(loc.load(QStringLiteral("/nonexistent/traducaodevexpress.ini")));
    loc.selectLanguage(1);
    EXPECT_EQ(loc.text(QStringLiteral("cxSDateToday"), QStringLiteral("Today")), QStringLiteral("Today"));
}

TEST(ComponentLocalizer, OnlyTheActiveOneTranslatesAndItStopsWithItsLife)
{
    TempDir dir;
    const QString path = writeFile(dir, QStringLiteral("t.ini"), "[A]\n[B]\ncxSDateToday=Hoje\n");
    EXPECT_EQ(ComponentLocalizer::translate(QStringLiteral("cxSDateToday"), QStringLiteral("Today")),
              QStringLiteral("Today"));
    {
        ComponentLocalizer loc;
        loc.load(path);
        loc.selectLanguage(1);
        loc.setActive(true);
        EXPECT_EQ(ComponentLocalizer::translate(QStringLiteral("cxSDateToday"), QStringLiteral("Today")),
                  QStringLiteral("Hoje"));
    }
    EXPECT_EQ(ComponentLocalizer::active(), nullptr);
    EXPECT_EQ(ComponentLocalizer::translate(QStringLiteral("cxSDateToday"), QStringLiteral("Today")),
              QStringLiteral("Today"));
}

} // namespace
