#pragma once
// Blocks E and K of layout "010" over those of "011":
// - E310 has the 14 fields of 2016 (campos010.txt) and E311 lists every
//   adjustment line (their queries in sql010/); E300 to E316 stay one state
//   each, as the 2016 table checks E310 per state;
// - K250 lists what third parties returned from processing per closing day,
//   item and table (Q_RegistroK250_NotasRetorno), and each K250 line reads
//   its K255 lines from the table's remittance notes
//   (Q_RegistroK255_NotasRemessa): K255 is bound to the line's QTD (QUANTIDADE), its table
//   (ID_TABELA_PCP) and its item (CODIGO_PRODUTO);
// - block 0's collection of block K reads nothing of K250 and K255 (their
//   items are those of the period's return and remittance notes).
#include <efd/frame/LayoutDef.h>

namespace efd {

void blocosEK010(LayoutDef& l);

} // namespace efd
