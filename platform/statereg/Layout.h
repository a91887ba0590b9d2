#pragma once
// One accepted shape of a state's registration numbers: length, allowed starts and check digits.

#include "CheckDigit.h"

#include <cstddef>
#include <span>
#include <string_view>

namespace statereg {

struct Layout {
    std::size_t length; // number of digits
    std::span<const std::string_view>
        prefixes; // any one must start the number; '#' is any digit; empty: no constraint
    std::span<const CheckDigit> checks; // all must hold
    bool rural = false; // the digits follow SP's rural 'P'
};

// True when `digits` ('0'..'9' only; `rural` when a 'P' led them) has the layout's length, one of
// its prefixes and all its check digits.
bool Matches(const Layout& layout, std::string_view digits, bool rural);

} // namespace statereg
