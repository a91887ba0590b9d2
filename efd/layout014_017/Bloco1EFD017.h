#pragma once
// Block 1 of layout "017": 1010 on every run (so 1001 always declares data),
// then the families
//   1100 > 1105 > 1110 (1110 only under an invoice whose NAT_EXP is 1)
//   1400 (only with gera_bloco_1400 1), 1601, 1700 > 1710
// each counted in key 2 after its family, 0 included. 1010's indicators
// IND_EXP, IND_VA, IND_CART and IND_FORM say whether 1100, 1400, 1601 and
// 1700 have rows (the layout's indicators1010); every other indicator is "N"
// (their registers are not written). Its closer 1990 is the frame's.
//
// The collections block 0 runs so that 0150, 0190 and 0200 declare what
// block 1 refers to (steps of block 0, see Bloco0EFD017.h):
//   coleta1400  1400's units to key 11 and its items without a DIPAM code
//               to key 10 (products) or key 6 (materials)
//   coleta1601  COD_PART and COD_PART2 above 0 to key 13
//   coleta1110  1105's items to keys 10 and 6; 1110's COD_PART to key 13
//               and its UNID to key 11
// each reading only the registers the layout has.
#include <efd/frame/LayoutDef.h>
#include <efd/frame/RunContext.h>

namespace efd {

BlockDef bloco1EFD017();

void coleta1400(RunContext& ctx);
void coleta1601(RunContext& ctx);
void coleta1110(RunContext& ctx);

} // namespace efd
