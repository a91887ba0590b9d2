#include <widgets/DisplayFormat.h>

#include <gtest/gtest.h>

using widgets::DisplayFormat;

namespace {

struct NumberCase {
    double value;
    const char* format;
    const char* expected;
};

const NumberCase kNumbers[] = {
    { 1234.5, "#,##0.00", "1.234,50" },
    { 1234567.891, "#,##0.00", "1.234.567,89" },
    { -1234.5, "#,##0.00", "-1.234,50" },
    { -0.004, "#,##0.00", "0,00" },
    { 2.675, "#,##0.00", "2,68" },
    { 0.5, "#,##0.00", "0,50" },
    { 3, "Total:,0", "Total:3" },
    { 12345, "Total:,0", "Total:12.345" },
    { 1.5, "0.##", "1,5" },
    { 2, "0.##", "2" },
    { 0, "#,##0.00;(#,##0.00);Zero", "Zero" },
    { -5, "#,##0.00;(#,##0.00)", "(5,00)" },
    { 7, "000", "007" },
    { 15.5, "R$ #,##0.00", "R$ 15,50" },
};

} // namespace

TEST(DisplayFormatTest, NumbersFollowTheFormatWithDecimalComma)
{
    for (const NumberCase& c : kNumbers)
        EXPECT_EQ(
            DisplayFormat::formatNumber(c.value, QString::fromUtf8(c.format)), QString::fromUtf8(c.expected))
            << c.value << " " << c.format;
}

TEST(DisplayFormatTest, ValuesWithoutFormat)
{
    EXPECT_EQ(DisplayFormat::format(QVariant(0.1 + 0.2)), QStringLiteral("0,3"));
    EXPECT_EQ(DisplayFormat::format(QVariant(qlonglong(42))), QStringLiteral("42"));
    EXPECT_EQ(DisplayFormat::format(QStringLiteral("2024-01-31")), QStringLiteral("31/01/2024"));
    EXPECT_EQ(DisplayFormat::format(QStringLiteral("2024-01-31 00:00:00")), QStringLiteral("31/01/2024"));
    EXPECT_EQ(
        DisplayFormat::format(QStringLiteral("2024-01-31 13:05:09")), QStringLiteral("31/01/2024 13:05:09"));
    EXPECT_EQ(
        DisplayFormat::format(QStringLiteral("2024-01-31 13:05:09"), QStringLiteral("dd/mm/yyyy hh:nn")),
        QStringLiteral("31/01/2024 13:05"));
    EXPECT_EQ(DisplayFormat::format(QVariant()), QString());
    EXPECT_EQ(DisplayFormat::format(QStringLiteral("texto")), QStringLiteral("texto"));
}

TEST(DisplayFormatTest, TypedNumbersAndDates)
{
    struct Typed {
        const char* text;
        bool ok;
        double value;
    };
    const Typed cases[]
        = { { "1.234,56", true, 1234.56 }, { "1234,56", true, 1234.56 }, { "1.234", true, 1234 },
              { "1234.56", false, 0 }, { " -2,5 ", true, -2.5 }, { "0,123456", true, 0.123456 },
              { "abc", false, 0 }, { "", false, 0 }, { "1,2,3", false, 0 } };
    for (const Typed& c : cases) {
        bool ok = true;
        const double v = DisplayFormat::parseNumber(QString::fromUtf8(c.text), &ok);
        EXPECT_EQ(ok, c.ok) << c.text;
        if (c.ok) {
            EXPECT_DOUBLE_EQ(v, c.value) << c.text;
        }
    }
    EXPECT_EQ(DisplayFormat::parseDate(QStringLiteral("31/01/2024")), QDate(2024, 1, 31));
    EXPECT_EQ(DisplayFormat::parseDate(QStringLiteral("1/2/2024")), QDate(2024, 2, 1));
    EXPECT_FALSE(DisplayFormat::parseDate(QStringLiteral("31/02/2024")).isValid());
    EXPECT_FALSE(DisplayFormat::parseDate(QStringLiteral("2024-01-31")).isValid());
}
