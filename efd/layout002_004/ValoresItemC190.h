#pragma once
// What an item of C190's items (Q_ItensC190) adds to its group's sums,
// computed in C++ as SQLite computes Q_ValoresItemC190 (C190's lines run that
// query for an item with a text among its amounts).
#include <db/SqlValue.h>

namespace efd {

// The item's stored amounts, in Q_ItensC190's order from TOTAL_ITEM on.
enum MontanteC190 { TotalItem, Frete, Seguro, IcmsSt, Ipi, Despesas, Desconto, Base, Icms, BaseSt, AliquotaReducao };
constexpr int kMontantesC190 = 11;
// VL_OPR, VL_BC_ICMS, VL_ICMS, VL_BC_ICMS_ST, VL_ICMS_ST, VL_RED_BC, VL_IPI.
constexpr int kSomasC190 = 7;

// `m` numbers or Nulls; `entrada`, `baseReducao` and `complementoA` the
// item's flags ENTRADA, BASE_REDUCAO and COMPLEMENTO_A.
void valoresItemC190(bool entrada, bool baseReducao, bool complementoA, const kdb::SqlNumber (&m)[kMontantesC190],
                     kdb::SqlNumber (&v)[kSomasC190]);

} // namespace efd
