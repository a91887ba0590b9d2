#pragma once
// Block G of layout "017": the CIAP control of the company group's fixed
// assets, as one family:
//   G110 > G125 > G130 > G140
// The G125 lines are worked out once per run, in block 0 (coletaCiap), into
// the connection's temporary tables EFD_CIAP_G125 (the lines) and
// EFD_CIAP_BEM (their goods and the goods' principal goods), which registers
// 0300 to 0600 read, so block 0 lists exactly what block G names. G126
// (other credits) has no source in the ERP and is not written.
#include <efd/frame/LayoutDef.h>
#include <efd/frame/RunContext.h>

namespace efd {

// Fills EFD_CIAP_G125 and EFD_CIAP_BEM for the period and puts the
// participants, items and units of the G130 and G140 lines into keys 13, 6 or
// 10, and 11; Controle0000::ciap tells whether block G has lines.
void coletaCiap(RunContext& ctx);

BlockDef blocoGEFD017();

} // namespace efd
