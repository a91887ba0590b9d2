#pragma once
// Block H of layout "017": the physical inventory of the base date chosen
// in the export window, as one family:
//   H005 > H010
// written when the inventory's total VL_INV is above 0. The inventory is
// computed (or read from the stored copy) once, before block 0, by
// coletaInventarioH, which also gives block 0 what H010 names. H020 and H030
// belong to other motives than "01" (end of the period) and are not written.
#include "ExportacaoEFD017Params.h"

#include <efd/frame/LayoutDef.h>
#include <efd/frame/RunContext.h>

namespace efd {

// The run's block-H total, in cents (ctx.state<ControleH>()).
struct ControleH {
    qint64 centavos = 0;
};

// Runs the inventory into EFD_INVENTARIO and reads the H010 lines once: the
// total VL_INV is the sum of their VL_ITEM in cents (run parameter VL_INV);
// when it is above 0 their participants go to key 13, their materials to
// key 6, their products to key 10, their units to key 11 and the chosen
// account becomes the run parameter CONTA_INVENTARIO (0500).
// Before that, valuation by price table without a table is refused with a
// message, and an inventory whose total is not above 0 is asked about.
void coletaInventarioH(RunContext& ctx, const ExportacaoEFD017Params& o);

// The refusal of a price-table valuation without a table.
extern const QString kMensagemSemTabelaPreco;
// The question about an inventory without value (%1: the base date).
QString perguntaInventarioSemValor(const QDate& dataBase);

BlockDef blocoHEFD017();

} // namespace efd
