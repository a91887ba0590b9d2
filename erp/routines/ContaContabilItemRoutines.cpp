// The account of an invoice item as the item grids of the assessment show it:
//   KORVA_FIS.CONTA_CONTABIL_VENDA(codigo_material)                the sales account
//       of a material: the account its exit items carry
//   KORVA_FIS.CONTA_CONTABIL_ITEM(sequencial_nota, codigo_material) the account of
//       that material's item on that entry note
// Each gives the account code followed by " - " and its description when the
// chart of accounts has it; Null when the item carries none.
#include "Session.h"

namespace erp {

namespace {

QVariant comDescricao(sqlite3* h, const QVariant& codigo)
{
    if (codigo.isNull() || codigo.toString().trimmed().isEmpty())
        return {};
    const QVariant descricao = selectValue(
        h, QStringLiteral("SELECT DESCRICAO FROM \"KORVA_FIS.CONTA_CONTABIL\" WHERE CODIGO_CONTA_CONTABIL = ?1 OR CONTA = ?1 LIMIT 1"),
        {codigo});
    const QString c = codigo.toString().trimmed();
    return descricao.isNull() ? QVariant(c) : QVariant(c + QStringLiteral(" - ") + descricao.toString());
}

void registerContaContabilItemRoutines(sqlite3* db)
{
    defineRoutine(db, "KORVA_FIS.CONTA_CONTABIL_VENDA", 1, [](Session&, sqlite3* h, const QVariantList& a) {
        return comDescricao(h, selectValue(h,
                                           QStringLiteral("SELECT CONTA_CONTABIL FROM \"KORVA_FIS.V_NOTA_SAIDA_ICMS\""
                                                          " WHERE CODIGO_MATERIAL = ?1 AND CONTA_CONTABIL IS NOT NULL"
                                                          " LIMIT 1"),
                                           {a.value(0)}));
    });
    defineRoutine(db, "KORVA_FIS.CONTA_CONTABIL_ITEM", 2, [](Session&, sqlite3* h, const QVariantList& a) {
        return comDescricao(h, selectValue(h,
                                           QStringLiteral("SELECT CONTA_CONTABIL FROM \"KORVA_FIS.V_NOTA_ENTRADA_ICMS\""
                                                          " WHERE SEQUENCIAL_NOTA = ?1 AND CODIGO_MATERIAL = ?2"
                                                          " AND CONTA_CONTABIL IS NOT NULL LIMIT 1"),
                                           {a.value(0), a.value(1)}));
    });
}

const RoutineRegistration regContaContabilItemRoutines(&registerContaContabilItemRoutines);

} // namespace

} // namespace erp
