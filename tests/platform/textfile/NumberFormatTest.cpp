#include <textfile/NumberFormat.h>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

using namespace textfile;

namespace {

struct FormatCase {
    const char* name;
    double value;
    int decimals;
    const char* expected;
};

void PrintTo(const FormatCase& c, std::ostream* os)
{
    *os << c.name;
}

// Values whose binary form lies just below or above a half, and the edges of the text form.
const FormatCase kRounded[] = {
    { "binary_below_half_2_675", 2.675, 2, "2,68" },
    { "binary_below_half_1_005", 1.005, 2, "1,01" },
    { "binary_below_half_0_285", 0.285, 2, "0,29" },
    { "exact_half_0_125", 0.125, 2, "0,13" },
    { "negative_half", -0.005, 2, "-0,01" },
    { "sum_noise_above", 0.1 + 0.2, 2, "0,30" },
    { "million_plus_half_cent", 1e6 + 0.005, 2, "1000000,01" },
    { "ten_million_half_cent", 12345678.905, 2, "12345678,91" },
    { "largest_amount_half_cent", 99999999999.995, 2, "100000000000,00" },
    { "largest_amount_negative", -99999999999.995, 2, "-100000000000,00" },
    { "largest_amount_below_half", 99999999999.994, 2, "99999999999,99" },
    { "carry_into_integer", 9.995, 2, "10,00" },
    { "zero", 0.0, 2, "0,00" },
    { "negative_zero", -0.0, 2, "0,00" },
    { "negative_rounds_to_zero", -0.004, 2, "0,00" },
    { "negative_tiny", -1e-12, 2, "0,00" },
    { "no_decimals_half", 1234.5, 0, "1235" },
    { "no_decimals_negative_half", -2.5, 0, "-3" },
    { "no_decimals_below_one", 0.5, 0, "1" },
    { "noise_beyond_9_decimals_removed", 0.0049999999996, 2, "0,01" },
    { "ninth_decimal_kept", 0.004999999, 2, "0,00" },
    { "exact_tie_at_tenth_decimal", 0.0009765625, 9, "0,000976563" },
    { "more_decimals_than_9", 123.456, 12, "123,456000000000" },
    { "padding", 1.5, 3, "1,500" },
    { "small_below_one", 0.07, 2, "0,07" },
    { "huge_integer_no_exponent", 1e20, 2, "100000000000000000000,00" },
    { "integer_above_2_pow_53", 9007199254740993.0, 0, "9007199254740992" },
    // Whole numbers, on both sides of 10^15.
    { "whole_number", 1234.0, 2, "1234,00" },
    { "whole_negative", -7.0, 3, "-7,000" },
    { "whole_no_decimals", 42.0, 0, "42" },
    { "whole_below_10_pow_15", 999999999999999.0, 2, "999999999999999,00" },
    { "whole_negative_below_10_pow_15", -999999999999999.0, 1, "-999999999999999,0" },
    { "whole_at_10_pow_15", 1e15, 2, "1000000000000000,00" },
};

class FormatDecimalTest : public ::testing::TestWithParam<FormatCase> { };

TEST_P(FormatDecimalTest, RoundsHalfAwayAfterNoiseStep)
{
    const FormatCase& c = GetParam();
    EXPECT_EQ(formatDecimal(c.value, c.decimals).toStdString(), c.expected);
}

// The double returned rounds to the same text, and it is the double nearest to that text.
TEST_P(FormatDecimalTest, RoundHalfAwayAgreesWithText)
{
    const FormatCase& c = GetParam();
    const double rounded = roundHalfAway(c.value, c.decimals);
    EXPECT_EQ(formatDecimal(rounded, c.decimals).toStdString(), c.expected);
    QString text = QString::fromLatin1(c.expected);
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    EXPECT_EQ(rounded, text.toDouble());
    EXPECT_FALSE(std::signbit(rounded) && rounded == 0.0) << "negative zero";
}

INSTANTIATE_TEST_SUITE_P(Table, FormatDecimalTest, ::testing::ValuesIn(kRounded),
    [](const auto& c) { return std::string(c.param.name); });

const FormatCase kUnformatted[] = {
    { "sum_noise", 0.1 + 0.2, -1, "0,3" },
    { "integer", 3.0, -1, "3" },
    { "negative_integer", -12.0, -1, "-12" },
    { "negative", -2.5, -1, "-2,5" },
    { "large_integer_no_exponent", 1e15, -1, "1000000000000000" },
    { "larger_than_2_pow_70", 1e22, -1, "10000000000000000000000" },
    { "zero", 0.0, -1, "0" },
    { "negative_zero", -0.0, -1, "0" },
    { "below_9_decimals", -1e-10, -1, "0" },
    { "nine_decimals", 1.0 / 3.0, -1, "0,333333333" },
    { "nine_decimals_round_up", 2.0 / 3.0, -1, "0,666666667" },
    { "exact_tie_at_tenth_decimal", 0.0009765625, -1, "0,000976563" },
    { "binary_below_half_kept", 2.675, -1, "2,675" },
    { "amount", 123456.789, -1, "123456,789" },
};

class FormatUnformattedTest : public ::testing::TestWithParam<FormatCase> { };

TEST_P(FormatUnformattedTest, ShortestWithoutTrailingZeros)
{
    EXPECT_EQ(formatUnformatted(GetParam().value).toStdString(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Table, FormatUnformattedTest, ::testing::ValuesIn(kUnformatted),
    [](const auto& c) { return std::string(c.param.name); });

const FormatCase kTruncated[] = {
    { "product_noise_below", 1.1 * 3, 2, "3,30" },
    { "noise_below_round_value", 0.29999999999, 2, "0,30" },
    { "binary_below_half", 2.675, 2, "2,67" },
    { "plain", 2.679, 2, "2,67" },
    { "negative_toward_zero", -2.679, 2, "-2,67" },
    { "negative_to_zero", -0.001, 2, "0,00" },
    { "nine_nines_kept", 1.999999999, 2, "1,99" },
    { "integer", 5.0, 2, "5,00" },
    { "no_decimals", 1234.99, 0, "1234" },
    // A sum of amounts in the millions, a few units of the last place below its value.
    { "sum_noise_in_millions", 2021397.889999999, 2, "2021397,89" },
    { "sum_noise_in_billions", 1234567890.1199998, 2, "1234567890,12" },
    { "millions_genuinely_below", 2021397.8899, 2, "2021397,88" },
};

class TruncateDecimalTest : public ::testing::TestWithParam<FormatCase> { };

TEST_P(TruncateDecimalTest, TruncatesAfterNoiseStep)
{
    const FormatCase& c = GetParam();
    EXPECT_EQ(truncateDecimal(c.value, c.decimals).toStdString(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Table, TruncateDecimalTest, ::testing::ValuesIn(kTruncated),
    [](const auto& c) { return std::string(c.param.name); });

// Every value of three decimals, as a division leaves it, rounds like the exact decimal;
// half of them are ties at the cent. Small amounts and ones near 10^11.
TEST(FormatDecimalSweep, ThreeDecimalValuesRoundLikeDecimals)
{
    const long long bases[] = { 0, 99999999000000LL };
    for (const long long base : bases) {
        for (long long k = -100000; k <= 100000; ++k) {
            const long long milli = base + k;
            const double value = static_cast<double>(milli) / 1000.0;
            const long long magnitude = milli < 0 ? -milli : milli;
            const long long cents = (magnitude + 5) / 10; // half away from zero
            const QString expected = QStringLiteral("%1%2,%3")
                                         .arg(milli < 0 && cents != 0 ? "-" : "")
                                         .arg(cents / 100)
                                         .arg(cents % 100, 2, 10, QLatin1Char('0'));
            ASSERT_EQ(formatDecimal(value, 2), expected) << "thousandths " << milli;
        }
    }
}

// An amount in cents below 10^13, and the doubles just beside it that sums
// leave, reads as its cents rounded or truncated, with any decimals from 2
// up: small amounts, millions, and the last ones below 10^13 (beyond, 15
// significant digits leave fewer than two decimals).
TEST(FormatDecimalSweep, CentsAndTheirNeighboursReadAsTheirCents)
{
    const long long bases[] = {0, 100000000LL, 999999999980000LL};
    for (const long long base : bases) {
        for (long long k = -20000; k <= 20000; k += 7) {
            const long long cents = base + k;
            const double value = static_cast<double>(cents) / 100.0;
            const long long magnitude = cents < 0 ? -cents : cents;
            for (const int decimals : {2, 4}) {
                const QString expected = QStringLiteral("%1%2,%3%4")
                                             .arg(cents < 0 ? "-" : "")
                                             .arg(magnitude / 100)
                                             .arg(magnitude % 100, 2, 10, QLatin1Char('0'))
                                             .arg(QString(decimals - 2, u'0'));
                for (const double v : {value, std::nextafter(value, -1e300), std::nextafter(value, 1e300)}) {
                    if (cents == 0 && v != 0)
                        continue; // the neighbours of 0 are below any decimal
                    ASSERT_EQ(formatDecimal(v, decimals), expected) << "cents " << cents << " value " << v;
                    ASSERT_EQ(truncateDecimal(v, decimals), expected) << "cents " << cents << " value " << v;
                }
            }
        }
    }
}

TEST(NumberFormatErrors, RejectsNonFiniteValuesAndBadDecimals)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_THROW(formatDecimal(nan, 2), std::invalid_argument);
    EXPECT_THROW(formatDecimal(-inf, 2), std::invalid_argument);
    EXPECT_THROW(formatUnformatted(inf), std::invalid_argument);
    EXPECT_THROW(roundHalfAway(nan, 2), std::invalid_argument);
    EXPECT_THROW(truncateDecimal(1.0, -1), std::invalid_argument);
    EXPECT_THROW(formatDecimal(1.0, 31), std::invalid_argument);
}

} // namespace
