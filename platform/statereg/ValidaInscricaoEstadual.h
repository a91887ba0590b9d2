#pragma once
// The state-registration check the exporters call: "ISENTO" is accepted as it
// stands, dots are dropped, and the rest goes to ConsisteInscricaoEstadual.
#include <string_view>

namespace statereg {

// 1 when `number` is not a valid registration of state `uf`, 0 when it is.
// Only the exact upper-case word "ISENTO" counts as exempt; "isento" is checked
// like any number (and fails). Never throws.
int ValidaInscricaoEstadual(std::string_view number, std::string_view uf);

} // namespace statereg
