#pragma once
// The EFD ICMS/IPI layout "008" (2014) as a patch of "009": no block K and no
// 0210, whatever the assessment's switch; H010 of 10 fields, every item of
// the informant's own possession; H005's date the period's end; E220 coded
// by its history; 1100 only for a registered country and an exit of the
// period; its own queries in sql008/ looked up first.
#include <efd/frame/LayoutDef.h>

#include <QString>

namespace efd {

// The resource folder of the query components of layout "008".
QString pastaSql008();

LayoutDef layout008();

} // namespace efd
