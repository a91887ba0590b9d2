#pragma once
// The EFD ICMS/IPI layout "016" (2022) as a patch of "017": without C855,
// C895 and K010 (and the field tables of 0221, C857, C897 and D700 to D761,
// which "017" never writes), the fields of guide 3.0.8 where they differ
// (campos016.txt), D190 without model 67, no bank-agency section in the
// inconsistency report, its own queries in sql016/ looked up first.
#include <efd/frame/LayoutDef.h>

#include <QString>

namespace efd {

// The resource folder of the query components of layout "016".
QString pastaSql016();

LayoutDef layout016();

} // namespace efd
