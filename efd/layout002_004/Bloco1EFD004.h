#pragma once
// Block 1 of layout "004": the families
//   1100 > 1105   exports endorsed in the period and their notes' items
//   1400          values added per municipality of MT (DIPAM)
//   1700 > 1710   contingency NF-e numbering and its unused numbers
// each counted in key 2 after its family, 0 included; 1001 says whether
// 1100, 1400 or 1700 has a row. 1200 to 1210 and 1600 are not written.
//
// Block 0 declares what the block names, in one pass before its units
// (itensBloco1EFD004): 1105's items into key 10 and their units into key
// 11, the period's 1400 values into the temporary table EFD_VALOR_1400,
// which 0190, 0200 and 1400 read, and its contingency notes into
// EFD_NOTA_CONTINGENCIA, which 1700 and 1710 read.
#include <efd/frame/LayoutDef.h>

namespace efd {

class RunContext;

void itensBloco1EFD004(RunContext& ctx);

BlockDef bloco1EFD004();

} // namespace efd
