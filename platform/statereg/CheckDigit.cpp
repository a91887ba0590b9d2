#include "CheckDigit.h"

#include <cstdint>

namespace statereg {

namespace {

int Mod11(int sum)
{
    const int remainder = sum % 11;
    return remainder < 2 ? 0 : 11 - remainder;
}

std::uint32_t BaseNumber(std::string_view digits, std::size_t count)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < count; ++i)
        value = value * 10 + static_cast<std::uint32_t>(digits[i] - '0');
    return value;
}

// GO: the first eight digits decide what remainder 1 yields; 11094402 was issued with either digit.
bool GoiasHolds(std::string_view digits, int sum, int actual)
{
    const std::uint32_t base = BaseNumber(digits, 8);
    if (base == 11094402)
        return actual == 0 || actual == 1;
    const int remainder = sum % 11;
    if (remainder == 1)
        return actual == (base >= 10103105 && base <= 10119997 ? 1 : 0);
    return actual == (remainder == 0 ? 0 : 11 - remainder);
}

// AP: the range of the first eight digits gives p, added to the sum, and d, the digit for 11.
bool AmapaHolds(std::string_view digits, int sum, int actual)
{
    const std::uint32_t base = BaseNumber(digits, 8);
    int p = 0;
    int d = 0;
    if (base >= 3000001 && base <= 3017000) {
        p = 5;
    } else if (base >= 3017001 && base <= 3019022) {
        p = 9;
        d = 1;
    }
    const int digit = 11 - (sum + p) % 11;
    return actual == (digit == 10 ? 0 : digit == 11 ? d : digit);
}

} // namespace

int WeightedSum(std::string_view digits, std::size_t first, std::span<const int> weights, bool digitSum)
{
    int sum = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        const int product = (digits[first + i] - '0') * weights[i];
        sum += digitSum ? product / 10 + product % 10 : product;
    }
    return sum;
}

bool Holds(std::string_view digits, const CheckDigit& check)
{
    const int actual = digits[check.position] - '0';
    const int sum = WeightedSum(digits, check.first, check.weights, check.method == Method::Mod10DigitSum);
    switch (check.method) {
    case Method::Mod11:
        return actual == Mod11(sum);
    case Method::Mod11Wrap:
        return actual == (11 - sum % 11) % 10;
    case Method::Mod11Remainder:
        return actual == sum % 11 % 10;
    case Method::Mod10:
    case Method::Mod10DigitSum:
        return actual == (10 - sum % 10) % 10;
    case Method::Mod9Remainder:
        return actual == sum % 9;
    case Method::Goias:
        return GoiasHolds(digits, sum, actual);
    case Method::Amapa:
        return AmapaHolds(digits, sum, actual);
    }
    return false;
}

} // namespace statereg
