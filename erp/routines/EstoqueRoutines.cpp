// The stock functions of the ERP, over its stock ledger KORVA_MAT.CONTA_CORRENTE_ESTOQUE
// (movements up to and including the day of `data`):
//   KORVA_MAT.ESTOQUE_ATUAL_ALMOXARIFADO(material, almoxarifado, data)
//       entries less exits of the material's QUANTIDADE in the warehouse
//   KORVA_MAT.PKG_SALDO_ESTOQUE.PPL_SALDO_ESTOQUE_ATUAL(codigo_empresa, codigo_almoxarifado, codigo_material, data)
//       entries less exits of the material's PESO in that warehouse of that
//       company, the balance block K reads; 0 without entries
//   KORVA_MAT.CUSTO_MEDIO(material, data, empresa)
//       moving weighted average cost over the warehouses of the company: an
//       entry averages its unit cost with the balance before it, an exit
//       lowers the balance at the average; 0 without entries
//   KORVA_MAT.F_VALOR_ULTIMA_ENTRADA(material, data)
//       unit cost of the latest purchase entry (ORIGEM 'C'), Null without one
//   KORVA_PCP.PKG_CUSTO_PRODUTO.CUSTO_PRODUTO(sequencial_produto, data, almoxarifado)
//       unit cost of the product's latest production entry (ORIGEM 'P') in the
//       warehouse, else in any warehouse; Null without one
//   KORVA_VEN.PKG_AJUSTE_PRECO_ITEM.PRECO_CALCULADO_DATA(sequencial_tabela_preco, sequencial_produto, data)
//       the product's price in the table in force on that day, Null without one
// A Null argument gives Null.
#include "Session.h"

namespace erp {

namespace {

bool algumNulo(const QVariantList& a)
{
    for (const QVariant& v : a)
        if (v.isNull())
            return true;
    return false;
}

// The day of a date or date-time text, for "up to and including" comparisons.
QString dia(const QVariant& v)
{
    return v.toString().left(10);
}

enum class Grandeza { Quantidade, Peso };

// The balance of the material in the warehouse at the end of the day: its
// entries less its exits, in quantity or weight; of one company's rows when
// `empresa` is given. Both balance routines read it.
QVariant saldo(sqlite3* h, Grandeza g, const QVariant& material, const QVariant& almoxarifado,
               const QVariant& data, const QVariant& empresa = QVariant())
{
    static const QString sql = QStringLiteral(
        "SELECT IFNULL(SUM(CASE OPERACAO WHEN 'E' THEN %1 ELSE -%1 END), 0) "
        "FROM \"KORVA_MAT.CONTA_CORRENTE_ESTOQUE\" WHERE CODIGO_MATERIAL = ?1 "
        "AND CODIGO_ALMOXARIFADO = ?2 AND DATA_SALDO < date(?3, '+1 day') "
        "AND (?4 IS NULL OR CODIGO_EMPRESA = ?4)");
    static const QString quantidade = sql.arg(QLatin1String("QUANTIDADE"));
    static const QString peso = sql.arg(QLatin1String("PESO"));
    return selectValue(h, g == Grandeza::Peso ? peso : quantidade, {material, almoxarifado, dia(data), empresa});
}

void registerEstoqueRoutines(sqlite3* db)
{
    defineRoutine(db, "KORVA_MAT.ESTOQUE_ATUAL_ALMOXARIFADO", 3, [](Session&, sqlite3* h, const QVariantList& a) {
        if (algumNulo(a))
            return QVariant();
        return saldo(h, Grandeza::Quantidade, a[0], a[1], a[2]);
    });
    defineRoutine(db, "KORVA_MAT.PKG_SALDO_ESTOQUE.PPL_SALDO_ESTOQUE_ATUAL", 4,
                  [](Session&, sqlite3* h, const QVariantList& a) {
                      if (algumNulo(a))
                          return QVariant();
                      return saldo(h, Grandeza::Peso, a[2], a[1], a[3], a[0]);
                  });
    defineRoutine(db, "KORVA_MAT.CUSTO_MEDIO", 3, [](Session&, sqlite3* h, const QVariantList& a) {
        if (algumNulo(a))
            return QVariant();
        double saldo = 0;
        double medio = 0;
        forEachRow(h,
                   QStringLiteral("SELECT M.OPERACAO, M.QUANTIDADE, M.VALOR_UNITARIO FROM \"KORVA_MAT.CONTA_CORRENTE_ESTOQUE\" M "
                                  "JOIN \"KORVA_MAT.ALMOXARIFADO\" A ON A.CODIGO_ALMOXARIFADO = M.CODIGO_ALMOXARIFADO "
                                  "WHERE M.CODIGO_MATERIAL = ?1 AND A.CODIGO_EMPRESA = ?2 "
                                  "AND M.DATA_SALDO < date(?3, '+1 day') "
                                  "ORDER BY M.DATA_SALDO, M.SEQUENCIAL_ESTOQUE"),
                   {a[0], a[2], dia(a[1])}, [&](const QVariantList& r) {
                       const double q = r[1].toDouble();
                       if (r[0].toString() == QLatin1String("E")) {
                           const double custo = r[2].toDouble();
                           // After a negative balance the entry's cost starts the average again.
                           medio = saldo > 0 && saldo + q > 0 ? (saldo * medio + q * custo) / (saldo + q) : custo;
                           saldo += q;
                       } else {
                           saldo -= q;
                       }
                   });
        return QVariant(medio);
    });
    defineRoutine(db, "KORVA_MAT.F_VALOR_ULTIMA_ENTRADA", 2, [](Session&, sqlite3* h, const QVariantList& a) {
        if (algumNulo(a))
            return QVariant();
        return selectValue(h,
                           QStringLiteral("SELECT VALOR_UNITARIO FROM \"KORVA_MAT.CONTA_CORRENTE_ESTOQUE\" "
                                          "WHERE CODIGO_MATERIAL = ?1 AND OPERACAO = 'E' AND ORIGEM = 'C' "
                                          "AND DATA_SALDO < date(?2, '+1 day') "
                                          "ORDER BY DATA_SALDO DESC, SEQUENCIAL_ESTOQUE DESC LIMIT 1"),
                           {a[0], dia(a[1])});
    });
    defineRoutine(db, "KORVA_PCP.PKG_CUSTO_PRODUTO.CUSTO_PRODUTO", 3, [](Session&, sqlite3* h, const QVariantList& a) {
        if (a.value(0).isNull() || a.value(1).isNull())
            return QVariant();
        return selectValue(h,
                           QStringLiteral("SELECT M.VALOR_UNITARIO FROM \"KORVA_MAT.CONTA_CORRENTE_ESTOQUE\" M "
                                          "JOIN \"KORVA_VEN.PRODUTO\" P ON P.CODIGO_MATERIAL = M.CODIGO_MATERIAL "
                                          "WHERE P.SEQUENCIAL_PRODUTO = ?1 AND M.OPERACAO = 'E' AND M.ORIGEM = 'P' "
                                          "AND M.DATA_SALDO < date(?2, '+1 day') "
                                          "ORDER BY M.CODIGO_ALMOXARIFADO IS NOT ?3, M.DATA_SALDO DESC, "
                                          "M.SEQUENCIAL_ESTOQUE DESC LIMIT 1"),
                           {a[0], dia(a[1]), a[2]});
    });
    defineRoutine(db, "KORVA_VEN.PKG_AJUSTE_PRECO_ITEM.PRECO_CALCULADO_DATA", 3,
                  [](Session&, sqlite3* h, const QVariantList& a) {
                      if (algumNulo(a))
                          return QVariant();
                      return selectValue(h,
                                         QStringLiteral("SELECT PRECO FROM \"KORVA_VEN.TABELA_PRECO_ITEM\" "
                                                        "WHERE SEQUENCIAL_TABELA_PRECO = ?1 AND SEQUENCIAL_PRODUTO = ?2 "
                                                        "AND substr(DATA_VIGENCIA, 1, 10) <= ?3 "
                                                        "ORDER BY DATA_VIGENCIA DESC LIMIT 1"),
                                         {a[0], a[1], dia(a[2])});
                  });
}

const RoutineRegistration regEstoqueRoutines(&registerEstoqueRoutines);

} // namespace

} // namespace erp
