#pragma once
// The EFD ICMS/IPI layout "014" (2020) as a patch of "015": block K without
// the joint production (K290 to K292) and the joint production by third
// parties (K300 to K302), nor the co-product key 92; table 014 without C181
// and C186; its own queries in sql014/ looked up first.
#include <efd/frame/LayoutDef.h>

#include <QString>

namespace efd {

// The resource folder of the query components of layout "014".
QString pastaSql014();

LayoutDef layout014();

} // namespace efd
