#pragma once
// The check-digit rules of the 27 states as a table: each state is one or more layouts.

#include "Layout.h"

#include <span>
#include <string_view>

namespace statereg {

struct StateRule {
    std::string_view uf; // upper-case two-letter code
    std::span<const Layout> layouts; // a number is valid when it matches any of them
};

// The rule for an upper-case state code, or nullptr when the code is not a state.
const StateRule* FindStateRule(std::string_view uf);

} // namespace statereg
