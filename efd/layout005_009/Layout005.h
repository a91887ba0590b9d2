#pragma once
// The EFD ICMS/IPI layout "005" (January to June 2012) as a patch of "006":
// its window's own class and title, table 005 (no D195, D197, H020, 1010,
// 1390 nor 1391; H005 without MOT_INV), 1001's IND_MOV from 1100, 1700 and
// 1400, one C110 line per document (its texts joined) with C113 to C115
// under it; its own queries in sql005/ looked up first.
#include <efd/frame/LayoutDef.h>

#include <QString>

namespace efd {

// The resource folder of the query components of layout "005".
QString pastaSql005();

LayoutDef layout005();

} // namespace efd
