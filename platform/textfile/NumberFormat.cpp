#include <textfile/NumberFormat.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>

namespace textfile {
namespace {

constexpr int kNoiseDecimals = 9;
constexpr int kSignificantDigits = 15;
constexpr int kMaxDecimals = 30;

// |value| * 10^scale as decimal digits without leading zeros ("0" for zero),
// in a fixed buffer: a double's largest magnitude has 309 integer digits.
struct Scaled {
    bool negative = false;
    char digits[360];
    int length = 0;
    int scale = 0;

    bool zero() const { return length == 1 && digits[0] == '0'; }
    void setZero()
    {
        digits[0] = '0';
        length = 1;
        negative = false;
    }
    void stripLeadingZeros()
    {
        int first = 0;
        while (first < length && digits[first] == '0')
            ++first;
        if (first == length) {
            setZero();
            return;
        }
        if (first > 0) {
            std::memmove(digits, digits + first, static_cast<std::size_t>(length - first));
            length -= first;
        }
    }
    void appendZeros(int count)
    {
        if (zero() || count <= 0)
            return;
        std::memset(digits + length, '0', static_cast<std::size_t>(count));
        length += count;
    }
    // Drops the last `count` digits, rounding half away from zero (on the magnitude) or truncating.
    void dropDigits(int count, bool roundHalfAway)
    {
        if (count <= 0)
            return;
        if (count > length) {
            setZero(); // below 0.1 of the last kept unit
            return;
        }
        const char firstDropped = digits[length - count];
        length -= count;
        if (length == 0) {
            digits[0] = '0';
            length = 1;
        }
        if (roundHalfAway && firstDropped >= '5') {
            int i = length - 1;
            while (i >= 0 && digits[i] == '9')
                digits[i--] = '0';
            if (i < 0) {
                std::memmove(digits + 1, digits, static_cast<std::size_t>(length));
                digits[0] = '1';
                ++length;
            } else {
                ++digits[i];
            }
        }
        stripLeadingZeros();
    }
};

void checkDecimals(int decimals)
{
    if (decimals < 0 || decimals > kMaxDecimals)
        throw std::invalid_argument("casas decimais fora de 0.." + std::to_string(kMaxDecimals) + ": "
                                    + std::to_string(decimals));
}

// The noise step: the shortest round-trip decimal of value, rounded half away
// to 9 decimals and 15 significant digits. The shortest form is what a decimal
// database would have held; rounding the exact binary value instead loses a
// cent on amounts above a few million (12345678.905 is stored as
// 12345678.90499999932...). A double holds about 15 significant digits: beyond
// them the digits are binary noise, such as a sum of amounts in the millions
// leaves a cent below its value (2021397.889999999).
void toNoiseFree(double value, Scaled& s)
{
    if (!std::isfinite(value))
        throw std::invalid_argument("valor numérico inválido (infinito ou NaN)");
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    const char* p = buf;
    const char* end = res.ptr;
    s.negative = false;
    if (*p == '-') {
        s.negative = true;
        ++p;
    }
    s.length = 0;
    for (; p < end && *p != 'e'; ++p)
        if (*p != '.')
            s.digits[s.length++] = *p;
    int exponent = 0;
    const char* expBegin = p + 1;
    if (expBegin < end && *expBegin == '+')
        ++expBegin;
    std::from_chars(expBegin, end, exponent);

    // value = digits * 10^(exponent - (length - 1)).
    const int kept = std::clamp(kSignificantDigits - 1 - exponent, 0, kNoiseDecimals);
    const int shift = exponent - (s.length - 1) + kept;
    if (shift >= 0) {
        std::memset(s.digits + s.length, '0', static_cast<std::size_t>(shift));
        s.length += shift;
        s.stripLeadingZeros();
    } else {
        s.dropDigits(-shift, true);
    }
    s.scale = kept;
    if (s.zero())
        s.negative = false;
}

// Brings a noise-free value to `decimals`, rounding half away or truncating.
void toDecimals(Scaled& s, int decimals, bool roundHalfAway)
{
    if (decimals >= s.scale)
        s.appendZeros(decimals - s.scale);
    else
        s.dropDigits(s.scale - decimals, roundHalfAway);
    s.scale = decimals;
    if (s.zero())
        s.negative = false;
}

std::size_t toText(const Scaled& s, bool stripTrailingZeros, char* out, std::size_t size)
{
    const int scale = s.scale;
    const int pad = s.length <= scale ? scale + 1 - s.length : 0; // leading zeros of "0,0..."
    const int total = s.length + pad;
    const int integerDigits = total - scale;
    int fractionDigits = scale;
    if (stripTrailingZeros) {
        while (fractionDigits > 0) {
            const int index = integerDigits + fractionDigits - 1 - pad;
            const char c = index >= 0 ? s.digits[index] : '0';
            if (c != '0')
                break;
            --fractionDigits;
        }
    }
    const std::size_t needed = static_cast<std::size_t>((s.negative ? 1 : 0) + integerDigits
                                                        + (fractionDigits > 0 ? 1 + fractionDigits : 0));
    if (needed > size)
        throw std::invalid_argument("texto numérico maior que o espaço dado");
    std::size_t n = 0;
    if (s.negative)
        out[n++] = '-';
    auto digitAt = [&](int i) { return i < pad ? '0' : s.digits[i - pad]; };
    for (int i = 0; i < integerDigits; ++i)
        out[n++] = digitAt(i);
    if (fractionDigits > 0) {
        out[n++] = ',';
        for (int i = 0; i < fractionDigits; ++i)
            out[n++] = digitAt(integerDigits + i);
    }
    return n;
}

QString text(double value, int decimals, NumberText form)
{
    char buf[kNumberTextSize];
    const std::size_t n = writeNumberText(buf, sizeof buf, value, decimals, form);
    return QString::fromLatin1(buf, static_cast<qsizetype>(n));
}

// A whole number below 10^15 (most amounts of a file are 0) is its own
// shortest decimal: the noise step and the rounding leave its digits as they
// are, and only the decimals' zeros follow.
std::size_t writeWholeNumber(char* out, std::size_t size, double value, int decimals)
{
    char digits[24];
    const long long whole = static_cast<long long>(std::fabs(value));
    const auto end = std::to_chars(digits, digits + sizeof digits, whole).ptr;
    const bool negative = value < 0 && whole != 0;
    const std::size_t length = static_cast<std::size_t>(end - digits);
    const std::size_t needed = (negative ? 1u : 0u) + length
                             + (decimals > 0 ? 1u + static_cast<std::size_t>(decimals) : 0u);
    if (needed > size)
        throw std::invalid_argument("texto numérico maior que o espaço dado");
    std::size_t n = 0;
    if (negative)
        out[n++] = '-';
    std::memcpy(out + n, digits, length);
    n += length;
    if (decimals > 0) {
        out[n++] = ',';
        std::memset(out + n, '0', static_cast<std::size_t>(decimals));
        n += static_cast<std::size_t>(decimals);
    }
    return n;
}

// An amount in cents (holdsDecimal) written as its cents and the decimals'
// zeros. False for any other value, which takes the general way.
bool writeCents(char* out, std::size_t size, double value, int decimals, std::size_t& written)
{
    // holdsDecimal(value, 2), keeping the cents it finds.
    if (decimals < 2 || !(std::fabs(value) < 1e13))
        return false;
    const long long cents = std::llround(value * 100.0);
    if (static_cast<double>(cents) / 100.0 != value)
        return false;
    unsigned long long magnitude = cents < 0 ? 0ull - static_cast<unsigned long long>(cents)
                                             : static_cast<unsigned long long>(cents);
    // The cents' digits, then the integer part's: at least one digit each side of the comma.
    char digits[24];
    char* first = digits + sizeof digits;
    for (int i = 0; i < 3 || magnitude != 0; ++i) {
        *--first = char('0' + magnitude % 10);
        magnitude /= 10;
    }
    const std::size_t length = static_cast<std::size_t>(digits + sizeof digits - first);
    const std::size_t needed = (cents < 0 ? 1u : 0u) + length + 1u + static_cast<std::size_t>(decimals - 2);
    if (needed > size)
        throw std::invalid_argument("texto numérico maior que o espaço dado");
    std::size_t n = 0;
    if (cents < 0)
        out[n++] = '-';
    for (std::size_t i = 0; i < length - 2; ++i)
        out[n++] = first[i];
    out[n++] = ',';
    out[n++] = first[length - 2];
    out[n++] = first[length - 1];
    for (int i = 2; i < decimals; ++i)
        out[n++] = '0';
    written = n;
    return true;
}

} // namespace

std::size_t writeNumberText(char* out, std::size_t size, double value, int decimals, NumberText form)
{
    if (std::fabs(value) < 1e15 && value == std::trunc(value)) {
        if (form == NumberText::Unformatted)
            return writeWholeNumber(out, size, value, 0);
        checkDecimals(decimals);
        return writeWholeNumber(out, size, value, decimals);
    }
    if (form != NumberText::Unformatted && decimals <= kMaxDecimals) {
        std::size_t n = 0;
        if (writeCents(out, size, value, decimals, n))
            return n;
    }
    Scaled s;
    toNoiseFree(value, s);
    switch (form) {
    case NumberText::Rounded:
        checkDecimals(decimals);
        toDecimals(s, decimals, true);
        return toText(s, false, out, size);
    case NumberText::Truncated:
        checkDecimals(decimals);
        toDecimals(s, decimals, false);
        return toText(s, false, out, size);
    case NumberText::Unformatted:
        toDecimals(s, kNoiseDecimals, true);
        return toText(s, true, out, size);
    }
    return 0;
}

double decimalValue(double value, int decimals, NumberText form)
{
    // A whole number keeps its value (most amounts are 0).
    if (decimals >= 0 && decimals <= kMaxDecimals && std::fabs(value) < 1e15 && value == std::trunc(value))
        return value == 0 ? 0.0 : value;
    // Cents or thousandths the double holds are their own truncation and
    // rounding: the text would read back as the same double.
    if ((decimals == 2 || decimals == 3) && holdsDecimal(value, decimals))
        return value;
    char buf[kNumberTextSize + 1];
    const std::size_t n = writeNumberText(buf, kNumberTextSize, value, decimals, form);
    for (std::size_t i = 0; i < n; ++i)
        if (buf[i] == ',')
            buf[i] = '.';
    buf[n] = 0;
    return std::strtod(buf, nullptr);
}

QString formatDecimal(double value, int decimals)
{
    return text(value, decimals, NumberText::Rounded);
}

double roundHalfAway(double value, int decimals)
{
    checkDecimals(decimals);
    Scaled s;
    toNoiseFree(value, s);
    toDecimals(s, decimals, true);
    if (s.zero())
        return 0.0;
    // from_chars rounds correctly, so the result is the double nearest to the decimal.
    char text[kNumberTextSize];
    std::size_t n = 0;
    if (s.negative)
        text[n++] = '-';
    std::memcpy(text + n, s.digits, static_cast<std::size_t>(s.length));
    n += static_cast<std::size_t>(s.length);
    n += static_cast<std::size_t>(std::snprintf(text + n, sizeof text - n, "e-%d", s.scale));
    double result = 0.0;
    const auto res = std::from_chars(text, text + n, result);
    if (res.ec == std::errc::result_out_of_range)
        return value; // beyond double range only by rounding the largest doubles up
    return result;
}

QString formatUnformatted(double value)
{
    return text(value, 0, NumberText::Unformatted);
}

QString truncateDecimal(double value, int decimals)
{
    return text(value, decimals, NumberText::Truncated);
}

bool holdsDecimal(double value, int places)
{
    const double scale = places == 2 ? 100.0 : places == 3 ? 1000.0 : 0.0;
    if (scale == 0.0 || !(std::fabs(value) < 1e15 / scale))
        return false;
    return static_cast<double>(std::llround(value * scale)) / scale == value;
}

} // namespace textfile
