#pragma once
// Check of a Brazilian state registration number (Inscrição Estadual) by the check-digit rules
// each state's tax office publishes.

#include <string_view>

namespace statereg {

// 0 when `number` is a valid registration of state `uf`, 1 otherwise.
// `uf` is the two-letter state code in any case (surrounding spaces ignored); an unknown code is
// invalid. The number may carry '.', '-', '/' and ' ', which are ignored; any other non-digit,
// except the 'P' (either case) that starts a São Paulo rural producer's number, makes it invalid, and so does
// a number without digits. Exempt registrations ("ISENTO") are the caller's to accept: here they are invalid.
// Never throws.
int ConsisteInscricaoEstadual(std::string_view number, std::string_view uf);

} // namespace statereg
