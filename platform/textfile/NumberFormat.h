#pragma once
// The one rounding and formatting of amounts for files and screens.
//
// Every routine first removes binary noise: the value is taken as the shortest decimal that
// reads back as the same double (what the stored REAL stands for) and rounded half away from
// zero to 9 decimals and 15 significant digits. Further rounding is decimal arithmetic on that result, never binary.
// Texts use a decimal comma, no thousands separator, "-" in front of a negative value, never
// exponent notation, and never a negative zero ("-0,00" becomes "0,00").
//
// decimals must lie in 0..30, and the value must be finite: otherwise std::invalid_argument.
#include <QString>

#include <cstddef>

namespace textfile {

// The texts below into a caller's buffer, without allocating (the SQL number
// routines run it for every field of every line). Returns the length
// written; `size` of kNumberTextSize always suffices.
inline constexpr std::size_t kNumberTextSize = 400;
enum class NumberText { Rounded, Truncated, Unformatted };
std::size_t writeNumberText(char* out, std::size_t size, double value, int decimals, NumberText form);

// The number writeNumberText's text stands for, as a double (the nearest one
// to that decimal; 0 without its sign): what a truncation or rounding to
// `decimals` gives to computations that go on with it.
double decimalValue(double value, int decimals, NumberText form);

// Rounded half away from zero to `decimals`: (2.675, 2) -> "2,68", (1234.5, 0) -> "1235".
QString formatDecimal(double value, int decimals);

// The same rounding as a double (the nearest one to the rounded decimal), for computations
// that round once and go on; -0.0 is never returned.
double roundHalfAway(double value, int decimals);

// A number as written without a field format: 9 decimals at most, no trailing zeros, no comma
// for an integer: 0.1 + 0.2 -> "0,3", 3.0 -> "3", -2.5 -> "-2,5".
QString formatUnformatted(double value);

// Truncated toward zero to `decimals` after the noise step, so 1.1 * 3 to 2 gives "3,30".
QString truncateDecimal(double value, int decimals);

// Whether value is the double nearest to a decimal of 2 or 3 places below
// 10^13 or 10^12 (most amounts and quantities): doubles there lie closer than
// that step, so the decimal is value's shortest one, which the noise step,
// rounding and truncation to as many places or more leave as it is.
bool holdsDecimal(double value, int places);

} // namespace textfile
