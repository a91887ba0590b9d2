#pragma once
// Block H of layout "017": the physical inventory of the base date chosen
// in the export window, as one family:
//   H005 > H010
// written when the inventory's total VL_INV is above 0. The inventory is
// computed (or read from the stored copy) once, before block 0, by
// coletaInventarioH (efd/export/InventarioEFD.h), which also gives block 0 what H010 names. H020 and H030
// belong to other motives than "01" (end of the period) and are not written.
#include <efd/export/EstadoExportacao.h>

#include <efd/frame/LayoutDef.h>
#include <efd/frame/RunContext.h>

namespace efd {

BlockDef blocoHEFD017();

} // namespace efd
