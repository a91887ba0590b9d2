#pragma once
// The EFD ICMS/IPI layout "005" (January to June 2012) as a patch of "006":
// its window's own class and title, table 005 (no D195, D197, H020, 1010,
// 1390 nor 1391; H005 without MOT_INV), 1001's IND_MOV from 1100, 1700 and
// 1400; no query of its own (every one is "006"'s).
#include <efd/frame/LayoutDef.h>

#include <QString>

namespace efd {

LayoutDef layout005();

} // namespace efd
