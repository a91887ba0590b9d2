#pragma once
// The EFD ICMS/IPI layout "012" (2018) as a patch of "013": no block B nor
// C191, C170 without VL_ABAT_NT and 1010 of table 012; its own queries in
// sql012/ looked up first.
#include <efd/frame/LayoutDef.h>

#include <QString>

namespace efd {

// The resource folder of the query components of layout "012".
QString pastaSql012();

LayoutDef layout012();

} // namespace efd
