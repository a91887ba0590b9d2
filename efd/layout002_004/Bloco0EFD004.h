#pragma once
// Block 0 of layout "004": 0000 and 0005 of the company the file is of, 0001,
// the state-registration passes into the staging tables with the registers
// that read them (0015, 0150), 0100, the fiscal-year configuration, and the
// units, items, natures and texts the documents name (0190 to 0450).
#include <efd/frame/LayoutDef.h>

namespace efd {

BlockDef bloco0EFD004();

// The passes: each empties its staging table and stages every row of its
// source with the registration EscolhaInscricaoEstadual chooses (the 0150
// source's first row of each participant); without testaInscricao the
// source's own registration, unchecked (no key 7).
void passe0015EFD004(RunContext& ctx, bool testaInscricao = true);
void passe0150EFD004(RunContext& ctx, bool testaInscricao = true);

} // namespace efd
