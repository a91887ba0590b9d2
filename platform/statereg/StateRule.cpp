#include "StateRule.h"

#include <algorithm>
#include <array>

// Each state is written as its differences from the common shape: length, fixed starting digits,
// and the check digits (position, weighted window, method). Positions count from 0, left to right.

namespace statereg {

namespace {

using std::string_view_literals::operator""sv;

// Weights, left to right.
constexpr std::array k8to2 { 8, 7, 6, 5, 4, 3, 2 };
constexpr std::array k9to2 { 9, 8, 7, 6, 5, 4, 3, 2 };
constexpr std::array k10to2 { 10, 9, 8, 7, 6, 5, 4, 3, 2 };

// The common shape: eight digits weighted 9..2, Mod11, check digit ninth.
constexpr std::array kNinth { CheckDigit { 8, 0, k9to2 } };
constexpr std::array kPlainNine { Layout { 9, {}, kNinth } };

// AC, DF: 11 digits and two check digits.
constexpr std::array kThirteenFirst { 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2 };
constexpr std::array kThirteenSecond { 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2 };
constexpr std::array kThirteenChecks { CheckDigit { 11, 0, kThirteenFirst },
    CheckDigit { 12, 0, kThirteenSecond } };

constexpr std::array kAcPrefix { "01"sv };
constexpr std::array kAc { Layout { 13, kAcPrefix, kThirteenChecks } };

constexpr std::array kDfPrefix { "07"sv, "08"sv };
constexpr std::array kDf { Layout { 13, kDfPrefix, kThirteenChecks } };

// AL: 24, then the kind of company (0 normal, 3 rural producer, 5 substitute, 7 itinerant, 8 micro).
// SINTEGRA writes the digit as (sum * 10) % 11 with 10 giving 0, which is Mod11.
constexpr std::array kAlPrefix { "240"sv, "243"sv, "245"sv, "247"sv, "248"sv };
constexpr std::array kAl { Layout { 9, kAlPrefix, kNinth } };

// AP: 03, the constants p and d depend on the range of the first eight digits.
constexpr std::array kApPrefix { "03"sv };
constexpr std::array kApCheck { CheckDigit { 8, 0, k9to2, Method::Amapa } };
constexpr std::array kAp { Layout { 9, kApPrefix, kApCheck } };

// BA: the second check digit (last) is computed first from the base; the first check digit then
// weights the base and the second check digit, skipping its own place (weight 0). The first digit
// (8 digits) or the second digit (9 digits) decides between modulus 10 and 11.
constexpr std::array kBa8Second { 7, 6, 5, 4, 3, 2 };
constexpr std::array kBa8First { 8, 7, 6, 5, 4, 3, 0, 2 };
constexpr std::array kBa9Second { 8, 7, 6, 5, 4, 3, 2 };
constexpr std::array kBa9First { 9, 8, 7, 6, 5, 4, 3, 0, 2 };
constexpr std::array kBa8Mod10 { CheckDigit { 7, 0, kBa8Second, Method::Mod10 },
    CheckDigit { 6, 0, kBa8First, Method::Mod10 } };
constexpr std::array kBa8Mod11 { CheckDigit { 7, 0, kBa8Second }, CheckDigit { 6, 0, kBa8First } };
constexpr std::array kBa9Mod10 { CheckDigit { 8, 0, kBa9Second, Method::Mod10 },
    CheckDigit { 7, 0, kBa9First, Method::Mod10 } };
constexpr std::array kBa9Mod11 { CheckDigit { 8, 0, kBa9Second }, CheckDigit { 7, 0, kBa9First } };
constexpr std::array kBa8Mod10Prefix { "0"sv, "1"sv, "2"sv, "3"sv, "4"sv, "5"sv, "8"sv };
constexpr std::array kBa8Mod11Prefix { "6"sv, "7"sv, "9"sv };
constexpr std::array kBa9Mod10Prefix { "#0"sv, "#1"sv, "#2"sv, "#3"sv, "#4"sv, "#5"sv, "#8"sv };
constexpr std::array kBa9Mod11Prefix { "#6"sv, "#7"sv, "#9"sv };
constexpr std::array kBa {
    Layout { 8, kBa8Mod10Prefix, kBa8Mod10 },
    Layout { 8, kBa8Mod11Prefix, kBa8Mod11 },
    Layout { 9, kBa9Mod10Prefix, kBa9Mod10 },
    Layout { 9, kBa9Mod11Prefix, kBa9Mod11 },
};

// GO: 10, 11, 15 (older numbers) or 20..29 (since 2023).
constexpr std::array kGoPrefix { "10"sv, "11"sv, "15"sv, "2#"sv };
constexpr std::array kGoCheck { CheckDigit { 8, 0, k9to2, Method::Goias } };
constexpr std::array kGo { Layout { 9, kGoPrefix, kGoCheck } };

constexpr std::array kMaPrefix { "12"sv };
constexpr std::array kMa { Layout { 9, kMaPrefix, kNinth } };

constexpr std::array kMtWeights { 3, 2, 9, 8, 7, 6, 5, 4, 3, 2 };
constexpr std::array kMtCheck { CheckDigit { 10, 0, kMtWeights } };
constexpr std::array kMt { Layout { 11, {}, kMtCheck } };

constexpr std::array kMsPrefix { "28"sv, "50"sv };
constexpr std::array kMs { Layout { 9, kMsPrefix, kNinth } };

// MG: municipality (3), number (6), order (2), two check digits. The first check digit is taken
// over the 11 digits with a 0 put after the municipality, weighted 1, 2, 1, 2, ...; the inserted 0
// adds nothing, so it is folded into the weights: the number's digits start again at weight 1.
constexpr std::array kMgFirst { 1, 2, 1, 1, 2, 1, 2, 1, 2, 1, 2 };
constexpr std::array kMgSecond { 3, 2, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2 };
constexpr std::array kMgChecks { CheckDigit { 11, 0, kMgFirst, Method::Mod10DigitSum },
    CheckDigit { 12, 0, kMgSecond } };
constexpr std::array kMg { Layout { 13, {}, kMgChecks } };

// PA: 15, or 75 for the numbers issued since 2024.
constexpr std::array kPaPrefix { "15"sv, "75"sv };
constexpr std::array kPa { Layout { 9, kPaPrefix, kNinth } };

constexpr std::array kPrFirst { 3, 2, 7, 6, 5, 4, 3, 2 };
constexpr std::array kPrSecond { 4, 3, 2, 7, 6, 5, 4, 3, 2 };
constexpr std::array kPrChecks { CheckDigit { 8, 0, kPrFirst }, CheckDigit { 9, 0, kPrSecond } };
constexpr std::array kPr { Layout { 10, {}, kPrChecks } };

// PE: the e-Fisco number (7 digits and two check digits) and the older 14-digit CACEPE number.
constexpr std::array kPeFisco { CheckDigit { 7, 0, k8to2 }, CheckDigit { 8, 0, k9to2 } };
constexpr std::array kPeCacepeWeights { 5, 4, 3, 2, 1, 9, 8, 7, 6, 5, 4, 3, 2 };
constexpr std::array kPeCacepe { CheckDigit { 13, 0, kPeCacepeWeights, Method::Mod11Wrap } };
constexpr std::array kPe { Layout { 9, {}, kPeFisco }, Layout { 14, {}, kPeCacepe } };

constexpr std::array kRjWeights { 2, 7, 6, 5, 4, 3, 2 };
constexpr std::array kRjCheck { CheckDigit { 7, 0, kRjWeights } };
constexpr std::array kRj { Layout { 8, {}, kRjCheck } };

// RN: 9 or 10 digits starting 20; (sum * 10) % 11 with 10 giving 0 is Mod11.
constexpr std::array kRnPrefix { "20"sv };
constexpr std::array kRnTenth { CheckDigit { 9, 0, k10to2 } };
constexpr std::array kRn { Layout { 9, kRnPrefix, kNinth }, Layout { 10, kRnPrefix, kRnTenth } };

constexpr std::array kRsWeights { 2, 9, 8, 7, 6, 5, 4, 3, 2 };
constexpr std::array kRsCheck { CheckDigit { 9, 0, kRsWeights } };
constexpr std::array kRs { Layout { 10, {}, kRsCheck } };

// RO: the old number (municipality, 5 digits of the company, check digit; only the company's
// digits are weighted) and the current 14-digit one.
constexpr std::array kRoOldWeights { 6, 5, 4, 3, 2 };
constexpr std::array kRoNewWeights { 6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2 };
constexpr std::array kRoOld { CheckDigit { 8, 3, kRoOldWeights, Method::Mod11Wrap } };
constexpr std::array kRoNew { CheckDigit { 13, 0, kRoNewWeights, Method::Mod11Wrap } };
constexpr std::array kRo { Layout { 9, {}, kRoOld }, Layout { 14, {}, kRoNew } };

constexpr std::array kRrPrefix { "24"sv };
constexpr std::array kRrWeights { 1, 2, 3, 4, 5, 6, 7, 8 };
constexpr std::array kRrCheck { CheckDigit { 8, 0, kRrWeights, Method::Mod9Remainder } };
constexpr std::array kRr { Layout { 9, kRrPrefix, kRrCheck } };

// SP: industry and commerce, check digits ninth and twelfth; rural producer, 'P', 0 and 11 digits
// with one check digit, ninth of the digits.
constexpr std::array kSpFirst { 1, 3, 4, 5, 6, 7, 8, 10 };
constexpr std::array kSpSecond { 3, 2, 10, 9, 8, 7, 6, 5, 4, 3, 2 };
constexpr std::array kSpChecks { CheckDigit { 8, 0, kSpFirst, Method::Mod11Remainder },
    CheckDigit { 11, 0, kSpSecond, Method::Mod11Remainder } };
constexpr std::array kSpRuralCheck { CheckDigit { 8, 0, kSpFirst, Method::Mod11Remainder } };
constexpr std::array kSpRuralPrefix { "0"sv };
constexpr std::array kSp { Layout { 12, {}, kSpChecks }, Layout { 12, kSpRuralPrefix, kSpRuralCheck, true } };

// TO: the current 9-digit number, and the older 11-digit one whose third and fourth digits give the
// kind of registration (01, 02, 03, 99) and stay out of the sum (weight 0).
constexpr std::array kToOldWeights { 9, 8, 0, 0, 7, 6, 5, 4, 3, 2 };
constexpr std::array kToOldCheck { CheckDigit { 10, 0, kToOldWeights } };
constexpr std::array kToOldPrefix { "##01"sv, "##02"sv, "##03"sv, "##99"sv };
constexpr std::array kTo { Layout { 9, {}, kNinth }, Layout { 11, kToOldPrefix, kToOldCheck } };

constexpr std::array kStates {
    StateRule { "AC", kAc },
    StateRule { "AL", kAl },
    StateRule { "AM", kPlainNine },
    StateRule { "AP", kAp },
    StateRule { "BA", kBa },
    StateRule { "CE", kPlainNine },
    StateRule { "DF", kDf },
    StateRule { "ES", kPlainNine },
    StateRule { "GO", kGo },
    StateRule { "MA", kMa },
    StateRule { "MG", kMg },
    StateRule { "MS", kMs },
    StateRule { "MT", kMt },
    StateRule { "PA", kPa },
    StateRule { "PB", kPlainNine },
    StateRule { "PE", kPe },
    StateRule { "PI", kPlainNine },
    StateRule { "PR", kPr },
    StateRule { "RJ", kRj },
    StateRule { "RN", kRn },
    StateRule { "RO", kRo },
    StateRule { "RR", kRr },
    StateRule { "RS", kRs },
    StateRule { "SC", kPlainNine },
    StateRule { "SE", kPlainNine },
    StateRule { "SP", kSp },
    StateRule { "TO", kTo },
};

// Every weighted window and check digit lies inside its layout, and the codes are sorted and unique
// for the binary search; a slip in the table fails the build instead of reading past a number.
consteval bool TableIsSound()
{
    for (std::size_t i = 0; i < kStates.size(); ++i) {
        if (i > 0 && !(kStates[i - 1].uf < kStates[i].uf))
            return false;
        for (const Layout& layout : kStates[i].layouts) {
            for (std::string_view prefix : layout.prefixes) {
                if (prefix.size() > layout.length)
                    return false;
            }
            for (const CheckDigit& check : layout.checks) {
                if (check.position >= layout.length || check.first + check.weights.size() > layout.length)
                    return false;
            }
        }
    }
    return true;
}
static_assert(kStates.size() == 27);
static_assert(TableIsSound());

} // namespace

const StateRule* FindStateRule(std::string_view uf)
{
    const auto* found = std::lower_bound(kStates.begin(), kStates.end(), uf,
        [](const StateRule& rule, std::string_view code) { return rule.uf < code; });
    return found != kStates.end() && found->uf == uf ? &*found : nullptr;
}

} // namespace statereg
