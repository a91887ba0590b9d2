// KORVA_MAT.PKG_SALDO_ESTOQUE, the stock balance the EFD register K200 reads:
//   PPL_SALDO_ESTOQUE_ATUAL(codigo_empresa, codigo_almoxarifado, codigo_material, data)
//     the weight (PESO) of the material in that warehouse of that company at the
//     end of the day: its ledger entries ('E') less its exits ('S') up to then;
//     0 without entries, Null when an argument is Null.
#include "Session.h"

namespace erp {

namespace {

void registerSaldoEstoqueRoutines(sqlite3* db)
{
    defineRoutine(db, "KORVA_MAT.PKG_SALDO_ESTOQUE.PPL_SALDO_ESTOQUE_ATUAL", 4,
        [](Session&, sqlite3* h, const QVariantList& a) {
            for (const QVariant& v : a)
                if (v.isNull())
                    return QVariant();
            return selectValue(h,
                QStringLiteral("SELECT COALESCE(SUM(CASE C.OPERACAO WHEN 'E' THEN C.PESO WHEN 'S' THEN -C.PESO END), 0) "
                               "FROM \"KORVA_MAT.CONTA_CORRENTE_ESTOQUE\" C "
                               "WHERE C.CODIGO_ALMOXARIFADO = ?2 AND C.CODIGO_MATERIAL = ?3 "
                               "AND C.CODIGO_EMPRESA = ?1 AND C.DATA_MOVIMENTO < date(?4, '+1 day')"),
                { a.value(0), a.value(1), a.value(2), a.value(3) });
        });
}

const RoutineRegistration reg(&registerSaldoEstoqueRoutines);

} // namespace

} // namespace erp
