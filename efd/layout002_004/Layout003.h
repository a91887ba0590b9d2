#pragma once
// The EFD ICMS/IPI layout "003" (2010) as layout "004" patched: no block G
// and no CIAP goods in block 0, no fiscal-printer series check (key 12), no
// coupon under a note's text (C114), no fiscal-printer family nor its Z
// reductions, no voided CT-e numbers, E116 and E250 without MES_REF; the
// observations 0460 after the texts 0450, from the entries C190 names and
// the notes whose ids C320, C390 and D590 give key 3 just before it; the
// texts 0450 from the notes' text of interest to the tax authority; "P" +
// product and "M" + material item codes; entries dated by their entry date,
// or their issue date when that is later; one period guard, for 2011 on.
#include <efd/frame/LayoutDef.h>

#include <QString>

namespace efd {

class RunContext;

// The resource folder of the query components of layout "003".
QString pastaSql003();

// Key 3: the consumer notes whose observations 0460 declares.
inline constexpr int ChaveNotasObservacao = 3;

// The child's rows under its parent's, bound as the family binds them: the
// ids of their ID_NOTA_FISCAL column into key 3 (nothing when the layout
// lacks either register).
void notasDaFamilia003(RunContext& ctx, const QString& pai, const QString& filho);

// Empties key 3 and fills it with the notes the analytic lines name an
// observation of: the ID_NOTA_FISCAL of each C320 row under each C300 row,
// of each C390 row under each C350 row and of each D590 row under each D500
// row, for the families the layout writes.
void notasObservacao003(RunContext& ctx);

// The layout "003", a patch of "004".
LayoutDef layout003();

} // namespace efd
