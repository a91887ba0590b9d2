#pragma once
// The EFD ICMS/IPI layout "011" (2017) as a patch of "012": D100 without the
// transport's municipalities and K220 with one quantity; its own queries in
// sql011/ looked up first.
#include <efd/frame/LayoutDef.h>

#include <QString>

namespace efd {

// The resource folder of the query components of layout "011".
QString pastaSql011();

LayoutDef layout011();

} // namespace efd
