#include <textfile/NumberFormat.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>
#include <system_error>

namespace textfile {
namespace {

constexpr int kNoiseDecimals = 9;
constexpr int kSignificantDigits = 15;
constexpr int kMaxDecimals = 30;

// |value| * 10^scale as a string of decimal digits (no leading zeros, "0" for zero).
struct Scaled {
    bool negative = false;
    std::string digits;
    int scale = 0;
};

bool isZero(const std::string& digits)
{
    return digits == "0";
}

std::string stripLeadingZeros(std::string digits)
{
    const auto first = digits.find_first_not_of('0');
    if (first == std::string::npos)
        return "0";
    digits.erase(0, first);
    return digits;
}

// Drops the last `count` digits, rounding half away from zero (on the magnitude) or truncating.
std::string dropDigits(const std::string& digits, int count, bool roundHalfAway)
{
    if (count <= 0)
        return digits;
    const auto n = static_cast<int>(digits.size());
    if (count > n)
        return "0"; // below 0.1 of the last kept unit
    std::string kept = digits.substr(0, static_cast<std::size_t>(n - count));
    const char firstDropped = digits[static_cast<std::size_t>(n - count)];
    if (roundHalfAway && firstDropped >= '5') {
        int i = static_cast<int>(kept.size()) - 1;
        while (i >= 0 && kept[static_cast<std::size_t>(i)] == '9')
            kept[static_cast<std::size_t>(i--)] = '0';
        if (i < 0)
            kept.insert(kept.begin(), '1');
        else
            ++kept[static_cast<std::size_t>(i)];
    }
    return stripLeadingZeros(std::move(kept));
}

void checkDecimals(int decimals)
{
    if (decimals < 0 || decimals > kMaxDecimals)
        throw std::invalid_argument(
            "casas decimais fora de 0.." + std::to_string(kMaxDecimals) + ": " + std::to_string(decimals));
}

// The noise step: the shortest round-trip decimal of value, rounded half away to 9 decimals.
// The shortest form is what a decimal database would have held; rounding the exact binary
// value instead loses a cent on amounts above a few million (12345678.905 is stored as
// 12345678.90499999932...).
Scaled toNoiseFree(double value)
{
    if (!std::isfinite(value))
        throw std::invalid_argument("valor numérico inválido (infinito ou NaN)");
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    const std::string_view text(buf, static_cast<std::size_t>(res.ptr - buf));

    Scaled s;
    std::size_t i = 0;
    if (text[i] == '-') {
        s.negative = true;
        ++i;
    }
    std::string mantissa;
    for (; i < text.size() && text[i] != 'e'; ++i)
        if (text[i] != '.')
            mantissa += text[i];
    int exponent = 0;
    const char* expBegin = text.data() + i + 1;
    if (*expBegin == '+')
        ++expBegin;
    std::from_chars(expBegin, text.data() + text.size(), exponent);

    // value = mantissa * 10^(exponent - (digits - 1)). A double holds about 15
    // significant digits: beyond them (and beyond 9 decimals) the digits are
    // binary noise, such as a sum of amounts in the millions leaves a cent
    // below its value (2021397.889999999). Round there, then bring the digits
    // to units of 10^-9.
    const int kept = std::clamp(kSignificantDigits - 1 - exponent, 0, kNoiseDecimals);
    const int shift = exponent - (static_cast<int>(mantissa.size()) - 1) + kept;
    if (shift >= 0)
        s.digits = stripLeadingZeros(mantissa + std::string(static_cast<std::size_t>(shift), '0'));
    else
        s.digits = dropDigits(mantissa, -shift, true);
    if (!isZero(s.digits))
        s.digits += std::string(static_cast<std::size_t>(kNoiseDecimals - kept), '0');
    s.scale = kNoiseDecimals;
    if (isZero(s.digits))
        s.negative = false;
    return s;
}

// Brings a noise-free value to `decimals`, rounding half away or truncating.
Scaled toDecimals(Scaled s, int decimals, bool roundHalfAway)
{
    if (decimals >= s.scale)
        s.digits = isZero(s.digits)
            ? s.digits
            : s.digits + std::string(static_cast<std::size_t>(decimals - s.scale), '0');
    else
        s.digits = dropDigits(s.digits, s.scale - decimals, roundHalfAway);
    s.scale = decimals;
    if (isZero(s.digits))
        s.negative = false;
    return s;
}

QString toText(const Scaled& s, bool stripTrailingZeros)
{
    std::string digits = s.digits;
    const auto scale = static_cast<std::size_t>(s.scale);
    if (digits.size() <= scale)
        digits.insert(0, scale + 1 - digits.size(), '0');
    std::string integer = digits.substr(0, digits.size() - scale);
    std::string fraction = digits.substr(digits.size() - scale);
    if (stripTrailingZeros) {
        const auto last = fraction.find_last_not_of('0');
        fraction.erase(last == std::string::npos ? 0 : last + 1);
    }
    std::string out;
    out.reserve(integer.size() + fraction.size() + 2);
    if (s.negative)
        out += '-';
    out += integer;
    if (!fraction.empty()) {
        out += ',';
        out += fraction;
    }
    return QString::fromLatin1(out.data(), static_cast<qsizetype>(out.size()));
}

} // namespace

QString formatDecimal(double value, int decimals)
{
    checkDecimals(decimals);
    return toText(toDecimals(toNoiseFree(value), decimals, true), false);
}

double roundHalfAway(double value, int decimals)
{
    checkDecimals(decimals);
    const Scaled s = toDecimals(toNoiseFree(value), decimals, true);
    if (isZero(s.digits))
        return 0.0;
    // from_chars rounds correctly, so the result is the double nearest to the decimal.
    const std::string text = (s.negative ? "-" : "") + s.digits + "e-" + std::to_string(s.scale);
    double result = 0.0;
    const auto res = std::from_chars(text.data(), text.data() + text.size(), result);
    if (res.ec == std::errc::result_out_of_range)
        return value; // beyond double range only by rounding the largest doubles up
    return result;
}

QString formatUnformatted(double value)
{
    return toText(toNoiseFree(value), true);
}

QString truncateDecimal(double value, int decimals)
{
    checkDecimals(decimals);
    return toText(toDecimals(toNoiseFree(value), decimals, false), false);
}

} // namespace textfile
