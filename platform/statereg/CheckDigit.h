#pragma once
// One check digit of a state registration number, described as data: which digit it is, which
// digits are weighted to compute it, and how the weighted sum becomes a digit.

#include <cstddef>
#include <span>
#include <string_view>

namespace statereg {

enum class Method {
    Mod11, // 11 - sum % 11; 10 and 11 give 0 (the common rule)
    Mod11Wrap, // 11 - sum % 11; 10 gives 0, 11 gives 1 (RO, PE 14 digits)
    Mod11Remainder, // sum % 11, its last decimal digit (SP)
    Mod10, // (10 - sum % 10) % 10 (BA)
    Mod10DigitSum, // as Mod10, adding the digits of each product instead of the product (MG)
    Mod9Remainder, // sum % 9 (RR)
    Goias, // Mod11, but remainder 1 gives 1 inside the range 10103105..10119997
    Amapa, // Mod11 with the p/d constants of the number's range
};

struct CheckDigit {
    std::size_t position; // index of the check digit in the digit string
    std::size_t first; // index of the digit that takes weights[0]
    std::span<const int> weights; // one weight per digit from `first`; 0 leaves a digit out
    Method method = Method::Mod11;
};

// The weighted sum of digits[first ..] with `weights`; with digitSum the digits of each product
// are added instead of the product itself. digits holds '0'..'9' only and covers the window.
int WeightedSum(
    std::string_view digits, std::size_t first, std::span<const int> weights, bool digitSum = false);

// True when the digit at check.position is the one the rule computes from `digits`.
bool Holds(std::string_view digits, const CheckDigit& check);

} // namespace statereg
