// The state-registration check: the exempt word, dots, and the rest left to the
// check-digit rules.
#include <framework/routines/StateRegistration.h>

#include <statereg/StateRegistration.h>

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* name;
    const char* number;
    const char* uf;
    int result;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

const Case kCases[] = {
    {"exempt_word", "ISENTO", "MS", 0},
    {"exempt_word_any_state", "ISENTO", "XX", 0},
    {"lower_case_word_is_checked", "isento", "MS", 1},
    {"dots_removed", "110.042.490.114", "SP", 0},
    {"without_dots", "110042490114", "SP", 0},
    {"wrong_check_digit", "110.042.490.115", "SP", 1},
    {"empty", "", "SP", 1},
};

class ValidaInscricaoEstadualTest : public ::testing::TestWithParam<Case> {};

TEST_P(ValidaInscricaoEstadualTest, Result)
{
    const Case& c = GetParam();
    EXPECT_EQ(ValidaInscricaoEstadual(QString::fromUtf8(c.number), QString::fromUtf8(c.uf)), c.result);
}

INSTANTIATE_TEST_SUITE_P(Table, ValidaInscricaoEstadualTest, ::testing::ValuesIn(kCases),
                         [](const auto& c) { return std::string(c.param.name); });

TEST(ValidaInscricaoEstadual, OnlyDotsAreRemoved)
{
    // Other separators go to the check as they are.
    EXPECT_EQ(ValidaInscricaoEstadual(QStringLiteral("110.042.490-114"), QStringLiteral("SP")),
              statereg::ConsisteInscricaoEstadual("110042490-114", "SP"));
}

} // namespace
