#pragma once
// The EFD ICMS/IPI layout "010" (2016) as a patch of "011": no C116 nor
// C197, E300 to E316 per DIFAL row of the assessment; its own queries in
// sql010/ looked up first.
#include <efd/frame/LayoutDef.h>

#include <QString>

namespace efd {

// The resource folder of the query components of layout "010".
QString pastaSql010();

LayoutDef layout010();

} // namespace efd
