#pragma once
// The EFD ICMS/IPI layout "013" (2019) as a patch of "014": no establishment
// class (0002), item history (0205), D197, E112, E113, E115 nor the indirect
// export's 1110; C500, G130, G140 and 1010 of table 013; its own queries in
// sql013/ looked up first.
#include <efd/frame/LayoutDef.h>

#include <QString>

namespace efd {

// The resource folder of the query components of layout "013".
QString pastaSql013();

LayoutDef layout013();

} // namespace efd
