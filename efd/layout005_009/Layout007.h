#pragma once
// The EFD ICMS/IPI layout "007" (2013) as a patch of "008": its window
// without an account and without the inactive-item option, register 1400 on
// every run (its items collected into block 0), E111 only with an own-ICMS
// code (a line without one is recorded, not written), H010's fixed account
// and every item's situation, the inventory's computed values truncated,
// 1100 by the bill-of-lading date; its own queries in sql007/ looked up
// first.
#include <efd/frame/LayoutDef.h>

#include <QString>

namespace efd {

// The resource folder of the query components of layout "007".
QString pastaSql007();

LayoutDef layout007();

} // namespace efd
