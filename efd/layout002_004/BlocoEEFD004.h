#pragma once
// Block E of layout "004", from the period's assessments of the run's
// companies: E100, E110 with its adjustment lines E111 (coded by their
// history; a line no own-ICMS code fits is recorded, not written) and its
// obligations E116; one E200 per state of their ICMS ST with E210, E220
// (coded with the ST digit and E200's state) and E250; E500 with the IPI of
// the period's documents (E510) and the IPI assessment (E520).
#include <efd/frame/LayoutDef.h>

namespace efd {

BlockDef blocoEEFD004();

} // namespace efd
