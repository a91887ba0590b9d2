#pragma once
// The stored inventory of layout "004" and its editor, without a window: the
// copy KORVA_FIS.INVENTARIO_EFD of one company (EMPRESA, its code as text),
// period and base date, regenerated from the layout's inventory query
// (Q_Inventario) by the inclusion option, and the grid's dataset
// (Q_InventarioEFD, each post and delete written at once). No ownership
// columns: every row is own stock in the company's hands.
#include <efd/export/InventarioEFD.h>
#include <efd/frame/LayoutDef.h>

#include <db/Connection.h>
#include <db/Dataset.h>

#include <functional>

namespace efd {

class InventarioEFD004 {
public:
    // layout: where the queries are looked up; it must outlive this object.
    InventarioEFD004(kdb::Connection& db, const LayoutDef& layout);

    // gera_inventario: in one transaction, deletes the stored rows of the
    // company, period and base date and, unless oiVazio, stores the rows of
    // the inventory query (computed from stock unless ultimoProcessamento).
    // Returns the rows stored; on a failure nothing of it stays.
    int gera(const OpcoesInventario& o, bool ultimoProcessamento = false);
    // The load once confirmed: "Valores do Sistema" and "Vazio" rewrite the
    // stored copy (the second leaves it empty); "Último Processamento" keeps a
    // stored copy whose groups have quantity, else stores the computed one.
    // Returns whether the stored copy was rewritten.
    bool regenera(const OpcoesInventario& o);
    // Whether the stored copy of the base date has a group with quantity.
    bool temGuardado(const OpcoesInventario& o);

    // The grid's dataset: its SQL, update SQL (applied at once) and a new
    // row's defaults (id from novoId(), company, dates); both are called at
    // every insert.
    void preparaGrade(kdb::Dataset& ds, std::function<OpcoesInventario()> opcoes, std::function<QVariant()> novoId);
    // Closes, binds and opens the grid's dataset.
    static void abreGrade(kdb::Dataset& ds, const OpcoesInventario& o);
    // A code typed or chosen: COD_ITEM, and DESCRICAO and UNID from the item
    // list (both cleared when the code is no item), or from buscaItem when set.
    void defineItem(kdb::Dataset& ds, const QString& codigo);
    // The description and unit of a code (Null when it names nothing).
    std::function<std::pair<QVariant, QVariant>(const QString& codigo)> buscaItem;
    // A quantity or unit value typed: stored, and VL_ITEM = QTD x VL_UNIT,
    // not rounded, an empty value counting as 0.
    static void defineQuantidade(kdb::Dataset& ds, const QVariant& qtd);
    static void defineValorUnitario(kdb::Dataset& ds, const QVariant& valor);

    // The item list of the lookup: "Código", "Descrição", "Unidade Medida".
    QString sqlItens() const;

private:
    kdb::Connection& db_;
    const LayoutDef& layout_;
};

} // namespace efd
