#pragma once
// The period's item lines of layout "004", staged once before block 0's
// units (block 0's pass itensC170).
#include <efd/frame/RunContext.h>

namespace efd {

// Q_IncluirItensC170's lines into the connection's temporary table
// EFD_ITEM_C170 (indexed by note and by item), the descriptions, units,
// codes, item type and NCM by its EFD_FORMATO_C170: the SQL expressions that
// write them, each computed once per distinct stored value.
void incluiItensC170(RunContext& ctx);

} // namespace efd
