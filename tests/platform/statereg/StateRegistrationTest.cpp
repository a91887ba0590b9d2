// Check digits of the 27 states. Numbers marked "published" are the worked examples of the states'
// published rules; the others were computed by hand from the rule, with the sum shown. "r" is the
// remainder of the weighted sum by the modulus.
#include <statereg/StateRegistration.h>

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

using statereg::ConsisteInscricaoEstadual;

constexpr int kValid = 0;
constexpr int kInvalid = 1;

struct Case {
    const char* uf;
    const char* number;
    int expected;
    const char* what;
};

std::ostream& operator<<(std::ostream& os, const Case& c)
{
    return os << c.uf << " \"" << c.number << "\" (" << c.what << ")";
}

// clang-format off
constexpr std::array kCases{
    // AC: 01 + 9 digits + 2 check digits.
    Case{"AC", "01.004.823/001-12", kValid, "published"},
    Case{"AC", "0123456789001", kValid, "4,3,2,9..2: 231, r 0 -> 0; 5,4,3,2,9..2: 252, r 10 -> 1"},
    Case{"AC", "01.004.823/001-13", kInvalid, "second check digit"},
    Case{"AC", "01.004.823/001-02", kInvalid, "first check digit"},
    Case{"AC", "0200482300194", kInvalid, "prefix 02, check digits right"},
    Case{"AC", "010048230011", kInvalid, "12 digits"},

    // AL: 24 + kind (0, 3, 5, 7, 8) + 5 digits + check digit.
    Case{"AL", "240000048", kValid, "published"},
    Case{"AL", "24.350.000-9", kValid, "9..2: 101, r 2 -> 9; kind 3"},
    Case{"AL", "240000049", kInvalid, "check digit"},
    Case{"AL", "241000009", kInvalid, "kind 1 does not exist"},
    Case{"AL", "250000040", kInvalid, "prefix 25, check digit right"},
    Case{"AL", "24000004", kInvalid, "8 digits"},

    // AP: 03 + 6 digits + check digit; p and d by range of the first 8 digits.
    Case{"AP", "030123459", kValid, "published; range 1, p 5: 74 + 5 = 79, r 2 -> 9"},
    Case{"AP", "03.017.007-1", kValid, "range 2, p 9: 79 + 9 = 88, r 0 -> 11 -> d 1"},
    Case{"AP", "03.017.002-0", kValid, "range 2, p 9: 69 + 9 = 78, r 1 -> 10 -> 0"},
    Case{"AP", "03.019.029-0", kValid, "range 3, p 0: 99, r 0 -> 11 -> d 0"},
    Case{"AP", "03.017.007-0", kInvalid, "range 2 must give d 1"},
    Case{"AP", "040123456", kInvalid, "prefix 04"},
    Case{"AP", "0301234590", kInvalid, "10 digits"},

    // AM: 8 digits + check digit.
    Case{"AM", "04.145.871-0", kValid, "9..2: 143, r 0 -> 0"},
    Case{"AM", "16.148.678-9", kValid, "9..2: 189, r 2 -> 9"},
    Case{"AM", "04.145.871-1", kInvalid, "check digit"},
    Case{"AM", "0414587100", kInvalid, "10 digits"},

    // BA: 8 digits choose the modulus by the first digit, 9 digits by the second; the last check
    // digit is computed first.
    Case{"BA", "123456-63", kValid, "published; 8 digits, modulus 10"},
    Case{"BA", "612345-57", kValid, "published; 8 digits, modulus 11"},
    Case{"BA", "1000003-06", kValid, "published; 9 digits, modulus 10"},
    Case{"BA", "1623456-51", kValid, "9 digits, second 6, modulus 11: 8..2: 120, r 10 -> 1; 9..2: 149, r 6 -> 5"},
    Case{"BA", "6123456-85", kValid, "9 digits, second 1, modulus 10: 8..2: 125 -> 5; 9..2: 162 -> 8"},
    Case{"BA", "6123456-78", kInvalid, "modulus 11 taken from the first digit instead of the second"},
    Case{"BA", "123456-64", kInvalid, "second check digit"},
    Case{"BA", "612345-67", kInvalid, "first check digit"},
    Case{"BA", "1234563", kInvalid, "7 digits"},

    // CE: 8 digits + check digit.
    Case{"CE", "06000001-5", kValid, "published"},
    Case{"CE", "08.201.234-2", kValid, "9..2: 108, r 9 -> 2"},
    Case{"CE", "06000001-6", kInvalid, "check digit"},
    Case{"CE", "0600000015", kInvalid, "10 digits"},

    // DF: 07 or 08 + 9 digits + 2 check digits, weighted as AC.
    Case{"DF", "07.300.001/001-09", kValid, "published"},
    Case{"DF", "08.123.456/001-71", kValid, "prefix 08: 158, r 4 -> 7; 186, r 10 -> 1"},
    Case{"DF", "07.300.001/001-08", kInvalid, "second check digit"},
    Case{"DF", "0630000100129", kInvalid, "prefix 06, check digits right"},
    Case{"DF", "073000010010", kInvalid, "12 digits"},

    // ES: 8 digits + check digit.
    Case{"ES", "30118832-7", kValid, "9..2: 125, r 4 -> 7"},
    Case{"ES", "23.456.789-9", kValid, "9..2: 200, r 2 -> 9"},
    Case{"ES", "30118832-0", kInvalid, "check digit"},
    Case{"ES", "3011883", kInvalid, "7 digits"},

    // GO: 10, 11, 15 or 20..29 + 6 digits + check digit; remainder 1 gives 1 only inside
    // 10103105..10119997.
    Case{"GO", "10.987.654-7", kValid, "published"},
    Case{"GO", "20.123.456-4", kValid, "prefix 20: 95, r 7 -> 4"},
    Case{"GO", "10.103.105-1", kValid, "9..2: 45, r 1 inside the range -> 1"},
    Case{"GO", "10.103.105-0", kInvalid, "r 1 inside the range must give 1"},
    Case{"GO", "10.120.003-0", kValid, "9..2: 34, r 1 outside the range -> 0"},
    Case{"GO", "10.120.003-1", kInvalid, "r 1 outside the range must give 0"},
    Case{"GO", "11.094.402-0", kValid, "11094402 takes 0 or 1"},
    Case{"GO", "11.094.402-1", kValid, "11094402 takes 0 or 1"},
    Case{"GO", "10.987.654-8", kInvalid, "check digit"},
    Case{"GO", "129876542", kInvalid, "prefix 12, check digit right"},
    Case{"GO", "1098765470", kInvalid, "10 digits"},

    // MA: 12 + 6 digits + check digit.
    Case{"MA", "12.000.038-5", kValid, "published"},
    Case{"MA", "12.345.678-9", kValid, "9..2: 156, r 2 -> 9"},
    Case{"MA", "12.000.038-4", kInvalid, "check digit"},
    Case{"MA", "130000388", kInvalid, "prefix 13, check digit right"},
    Case{"MA", "12000038", kInvalid, "8 digits"},

    // MT: 10 digits + check digit.
    Case{"MT", "0013000001-9", kValid, "published"},
    Case{"MT", "1234567890-0", kValid, "3,2,9..2: 231, r 0 -> 0"},
    Case{"MT", "0013000001-8", kInvalid, "check digit"},
    Case{"MT", "130000019", kInvalid, "9 digits, the leading zeros dropped"},

    // MS: 28 or 50 + 6 digits + check digit.
    Case{"MS", "28.040.538-3", kValid, "9..2: 151, r 8 -> 3"},
    Case{"MS", "50.123.456-0", kValid, "prefix 50: 122, r 1 -> 0"},
    Case{"MS", "28.040.538-4", kInvalid, "check digit"},
    Case{"MS", "290405386", kInvalid, "prefix 29, check digit right"},
    Case{"MS", "2804053", kInvalid, "7 digits"},

    // MG: municipality + 6 digits + order + 2 check digits; the first with a 0 put after the
    // municipality, weighted 1, 2 and the digits of the products added.
    Case{"MG", "062.307.904/0081", kValid, "published"},
    Case{"MG", "317.000.123/4536", kValid, "317000012345 by 1,2: 27 -> 3; 3,2,11..2: 159, r 5 -> 6"},
    Case{"MG", "062.307.904/0091", kInvalid, "first check digit"},
    Case{"MG", "062.307.904/0082", kInvalid, "second check digit"},
    Case{"MG", "06230790400811", kInvalid, "14 digits"},

    // PA: 15 or 75 + 6 digits + check digit.
    Case{"PA", "15-999999-5", kValid, "published"},
    Case{"PA", "75-123456-7", kValid, "prefix 75: 180, r 4 -> 7"},
    Case{"PA", "15-999999-4", kInvalid, "check digit"},
    Case{"PA", "169999998", kInvalid, "prefix 16, check digit right"},

    // PB: 8 digits + check digit.
    Case{"PB", "06000001-5", kValid, "published"},
    Case{"PB", "16.148.678-9", kValid, "9..2: 189, r 2 -> 9"},
    Case{"PB", "16.148.678-0", kInvalid, "check digit"},
    Case{"PB", "161486789-0", kInvalid, "10 digits"},

    // PR: 8 digits + 2 check digits.
    Case{"PR", "123.45678-50", kValid, "published"},
    Case{"PR", "876.54321-47", kValid, "3,2,7..2: 150, r 7 -> 4; 4,3,2,7..2: 158, r 4 -> 7"},
    Case{"PR", "123.45678-60", kInvalid, "first check digit"},
    Case{"PR", "123.45678-51", kInvalid, "second check digit"},
    Case{"PR", "123456785", kInvalid, "9 digits"},

    // PE: e-Fisco, 7 digits + 2 check digits; the older 14 digits with 11 - r, 10 -> 0, 11 -> 1.
    Case{"PE", "0321418-40", kValid, "published e-Fisco"},
    Case{"PE", "1234567-97", kValid, "8..2: 112, r 2 -> 9; 9..2: 158, r 4 -> 7"},
    Case{"PE", "18.1.001.0000004-9", kValid, "published 14 digits"},
    Case{"PE", "18.1.001.0000012-0", kValid, "5,4,3,2,1,9..2: 56, r 1 -> 10 -> 0"},
    Case{"PE", "18.1.001.0000003-1", kValid, "5,4,3,2,1,9..2: 55, r 0 -> 11 -> 1"},
    Case{"PE", "0321418-50", kInvalid, "first check digit"},
    Case{"PE", "0321418-41", kInvalid, "second check digit"},
    Case{"PE", "18.1.001.0000004-8", kInvalid, "14 digits, check digit"},
    Case{"PE", "03214184", kInvalid, "8 digits"},

    // PI: 8 digits + check digit.
    Case{"PI", "19.301.656-7", kValid, "9..2: 158, r 4 -> 7"},
    Case{"PI", "25.104.085-2", kValid, "9..2: 119, r 9 -> 2"},
    Case{"PI", "19.301.656-8", kInvalid, "check digit"},
    Case{"PI", "193016567-1", kInvalid, "10 digits"},

    // RJ: 7 digits + check digit.
    Case{"RJ", "99.999.99-3", kValid, "published"},
    Case{"RJ", "87.654.32-0", kValid, "2,7..2: 155, r 1 -> 0"},
    Case{"RJ", "99.999.99-4", kInvalid, "check digit"},
    Case{"RJ", "999999993", kInvalid, "9 digits"},

    // RN: 20 + 6 or 7 digits + check digit.
    Case{"RN", "20.040.040-1", kValid, "published 9 digits"},
    Case{"RN", "20.0.040.040-0", kValid, "published 10 digits"},
    Case{"RN", "20.123.456-4", kValid, "9..2: 95, r 7 -> 4"},
    Case{"RN", "20.1.234.567-0", kValid, "10..2: 132, r 0 -> 0"},
    Case{"RN", "20.040.040-2", kInvalid, "check digit"},
    Case{"RN", "210400404", kInvalid, "prefix 21, check digit right"},
    Case{"RN", "20040040", kInvalid, "8 digits"},

    // RS: municipality + 6 digits + check digit.
    Case{"RS", "224/3658792", kValid, "published"},
    Case{"RS", "001/2345679", kValid, "2,9..2: 112, r 2 -> 9"},
    Case{"RS", "224/3658793", kInvalid, "check digit"},
    Case{"RS", "224365879", kInvalid, "9 digits"},

    // RO: old municipality + 5 digits + check digit (only the 5 weighted), and 13 digits + check
    // digit; 11 - r, 10 -> 0, 11 -> 1.
    Case{"RO", "101.62521-3", kValid, "published old"},
    Case{"RO", "101.62528-1", kValid, "6..2 over 62528: 88, r 0 -> 11 -> 1"},
    Case{"RO", "0000000062521-3", kValid, "published 14 digits"},
    Case{"RO", "0000000012345-5", kValid, "6..2,9..2: 50, r 6 -> 5"},
    Case{"RO", "101.62521-4", kInvalid, "old, check digit"},
    Case{"RO", "0000000062521-4", kInvalid, "14 digits, check digit"},
    Case{"RO", "1016252", kInvalid, "7 digits"},

    // RR: 24 + 6 digits + check digit, weights 1..8, modulus 9.
    Case{"RR", "24006628-1", kValid, "published"},
    Case{"RR", "24123456-8", kValid, "1..8: 143, r 8 -> 8"},
    Case{"RR", "24006628-2", kInvalid, "check digit"},
    Case{"RR", "250066283", kInvalid, "prefix 25, check digit right"},

    // SC: 8 digits + check digit.
    Case{"SC", "251.040.852", kValid, "published"},
    Case{"SC", "082.012.342", kValid, "9..2: 108, r 9 -> 2"},
    Case{"SC", "251.040.853", kInvalid, "check digit"},
    Case{"SC", "25104085", kInvalid, "8 digits"},

    // SP: industry and commerce, check digits ninth and twelfth (r, 10 -> 0); rural producer P0.
    Case{"SP", "110.042.490.114", kValid, "published"},
    Case{"SP", "123.456.785.909", kValid, "1,3..8,10: 247, r 5 -> 5; 3,2,10..2: 284, r 9 -> 9"},
    Case{"SP", "110.042.490.000", kValid, "164, r 10 -> 0; 120, r 10 -> 0"},
    Case{"SP", "P-01100424.3/002", kValid, "published rural"},
    Case{"SP", "P-00123456.6/001", kValid, "rural, 1,3..8,10: 160, r 6 -> 6"},
    Case{"SP", "110.042.491.114", kInvalid, "first check digit"},
    Case{"SP", "110.042.490.115", kInvalid, "second check digit"},
    Case{"SP", "P-01100424.4/002", kInvalid, "rural, check digit"},
    Case{"SP", "011004243002", kInvalid, "rural digits without the P"},
    Case{"SP", "P-110.042.490.114", kInvalid, "P before an industrial number"},
    Case{"SP", "11004249011", kInvalid, "11 digits"},

    // SE: 8 digits + check digit.
    Case{"SE", "27123456-3", kValid, "published"},
    Case{"SE", "12.345.678-9", kValid, "9..2: 156, r 2 -> 9"},
    Case{"SE", "27123456-4", kInvalid, "check digit"},
    Case{"SE", "2712345", kInvalid, "7 digits"},

    // TO: 8 digits + check digit, or the older 11 digits whose third and fourth digits (01, 02, 03,
    // 99) stay out of the sum.
    Case{"TO", "29.022.783-6", kValid, "published 9 digits"},
    Case{"TO", "29.01.022783-6", kValid, "published 11 digits"},
    Case{"TO", "29.03.012345-3", kValid, "kind 03, 9..2 over 29012345: 140, r 8 -> 3"},
    Case{"TO", "29.99.123456-9", kValid, "kind 99, 9..2 over 29123456: 167, r 2 -> 9"},
    Case{"TO", "29.04.123456-9", kInvalid, "kind 04, check digit right"},
    Case{"TO", "29.01.022783-7", kInvalid, "11 digits, check digit"},
    Case{"TO", "29.022.783-7", kInvalid, "9 digits, check digit"},
    Case{"TO", "2901022783", kInvalid, "10 digits"},
};
// clang-format on

class StateRegistrationCaseTest : public ::testing::TestWithParam<Case> { };

TEST_P(StateRegistrationCaseTest, ChecksTheStateRule)
{
    const Case& c = GetParam();
    EXPECT_EQ(ConsisteInscricaoEstadual(c.number, c.uf), c.expected) << c;
}

std::string CaseName(const ::testing::TestParamInfo<Case>& param)
{
    return std::string(param.param.uf) + "_" + std::to_string(param.index);
}

INSTANTIATE_TEST_SUITE_P(AllStates, StateRegistrationCaseTest, ::testing::ValuesIn(kCases), CaseName);

// The same valid and invalid numbers written in other ways.
constexpr std::array kWritings {
    Case { "SP", "110042490114", kValid, "digits only" },
    Case { "SP", " 110 042 490 114 ", kValid, "spaces around and inside" },
    Case { "SP", "110.042-490/114", kValid, "mixed separators" },
    Case { "SP", "p01100424.3/002", kValid, "lower-case rural p" },
    Case { "sp", "110.042.490.114", kValid, "lower-case state" },
    Case { " Sp ", "110.042.490.114", kValid, "state with spaces" },
    Case { "SP", "110042490114\t", kInvalid, "tab is not a separator" },
    Case { "SP", "110,042,490,114", kInvalid, "comma is not a separator" },
    Case { "SP", "11004249011X", kInvalid, "letter" },
    Case { "SP", "0P1100424.3/002", kInvalid, "P after a digit" },
    Case { "SP", "PP01100424.3/002", kInvalid, "two P" },
    Case { "RJ", "P-99.999.99-3", kInvalid, "P outside SP" },
    Case { "SP", "ISENTO", kInvalid, "exempt is the caller's" },
    Case { "SP", "", kInvalid, "empty" },
    Case { "SP", " .-/ ", kInvalid, "separators only" },
    Case { "SP", "P", kInvalid, "P alone" },
    Case { "RO", "000000000000000062521-3", kInvalid, "leading zeros past 14 digits" },
};

class StateRegistrationWritingTest : public ::testing::TestWithParam<Case> { };

TEST_P(StateRegistrationWritingTest, IgnoresOnlyTheSeparators)
{
    const Case& c = GetParam();
    EXPECT_EQ(ConsisteInscricaoEstadual(c.number, c.uf), c.expected) << c;
}

INSTANTIATE_TEST_SUITE_P(Writings, StateRegistrationWritingTest, ::testing::ValuesIn(kWritings));

TEST(StateRegistration, RefusesUnknownStates)
{
    // 06000001-5 is valid in CE, PB and the other 9-digit states that have no prefix.
    for (const char* uf : { "", "C", "CEE", "XX", "EX", "BR", "C E", "06" })
        EXPECT_EQ(ConsisteInscricaoEstadual("06000001-5", uf), kInvalid) << '"' << uf << '"';
    EXPECT_EQ(ConsisteInscricaoEstadual("06000001-5", "CE"), kValid);
}

} // namespace
