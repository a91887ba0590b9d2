#pragma once
// Block G of layout "004": the CIAP of the handed company, as one family
//   G110 > G125 > G130 > G140
// written when the period has CIAP instalments of goods not written off
// before it. Block 0 decides it once, after its items (passeCiap004): the
// same decision gates 0300, 0305, 0500 and 0600.
#include <efd/frame/LayoutDef.h>

namespace efd {

class RunContext;

struct ControleG004 {
    bool ciap = false; // Q_RegistroG110 has its row
};

// Opens the period's CIAP summary and records whether it has a row.
void passeCiap004(RunContext& ctx);

BlockDef blocoGEFD004();

} // namespace efd
