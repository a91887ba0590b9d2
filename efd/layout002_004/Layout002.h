#pragma once
// The EFD ICMS/IPI layout "002" (2009) as layout "003" patched: no 1700 and
// 1710 (block 1 is 1100 and 1105), C120 without NUM_ACDRAW, C190 without
// COD_OBS, C500 without TP_LIGACAO and COD_GRUPO_TENSAO, D500 without
// TP_ASSINANTE; C390 without COD_OBS, and the observations 0460 only of the
// notes key 3 takes from the lines C320 and D590; 0015 and 0150 staged with
// the registrations as stored, without their check (key 7) and without the
// inconsistency report; the item-selection window TF_ExportacaoEFD202.
#include <efd/frame/LayoutDef.h>

#include <QString>

namespace efd {

class RunContext;

// The resource folder of the query components of layout "002".
QString pastaSql002();

// Empties key 3 and fills it with the ID_NOTA_FISCAL of each C320 row under
// each C300 row and of each D590 row under each D500 row (the lines that
// name an observation; C390 names none), for the families the layout writes.
void notasObservacao002(RunContext& ctx);

// The layout "002", a patch of "003".
LayoutDef layout002();

} // namespace efd
