#include "Layout.h"

#include <algorithm>

namespace statereg {

namespace {

bool StartsWith(std::string_view digits, std::string_view prefix)
{
    if (prefix.size() > digits.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (prefix[i] != '#' && prefix[i] != digits[i])
            return false;
    }
    return true;
}

} // namespace

bool Matches(const Layout& layout, std::string_view digits, bool rural)
{
    if (layout.rural != rural || digits.size() != layout.length)
        return false;
    if (!layout.prefixes.empty()
        && std::none_of(layout.prefixes.begin(), layout.prefixes.end(),
            [digits](std::string_view prefix) { return StartsWith(digits, prefix); }))
        return false;
    return std::all_of(layout.checks.begin(), layout.checks.end(),
        [digits](const CheckDigit& check) { return Holds(digits, check); });
}

} // namespace statereg
