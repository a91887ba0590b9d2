#pragma once
// Block H of layout "004": the physical inventory of the handed company, as
// one family
//   H005 > H010
// written when the inventory's total VL_INV is above 0. The inventory is read
// once, before block 0, by preencheInventario004 (Q_Inventario: computed from
// stock, or the stored copy the editor keeps), into the connection's
// temporary table EFD_INVENTARIO_H; its item codes go to key 10 and its units
// to key 11 for block 0, and VL_INV is the sum of its lines' VL_ITEM in cents.
// H005's date is the inventory's (the base date); one older than the first
// day of the second month before the period is recorded (a field problem,
// key 21) and written.
#include <efd/frame/LayoutDef.h>

#include <QDate>
#include <QSet>
#include <QString>

#include <optional>

namespace efd {

class RunContext;

// The window's block-H options.
struct OpcoesBlocoH004 {
    bool gerar = false;     // "Gerar Bloco H - Inventário Físico"
    QDate dataBase;         // "Data Base"; invalid: the period's last day
    bool editar = false;    // "Editar Itens do Inventário - RegistroH010"
    int opcaoInclusao = 0;  // "Opção de Inclusão": 0 system values, 1 last processing, 2 empty
    bool carregado = false; // the editor's grid was loaded in this window
    // The items ticked in a selection grid: only their lines count (H010,
    // keys 10 and 11, VL_INV); unset, every line of the inventory.
    std::optional<QSet<QString>> selecionados;
    // The stored copy is read: the editor is on and the option names it, or
    // the grid was loaded (what was typed into it is the inventory).
    bool ultimoProcessamento() const { return editar && (opcaoInclusao != 0 || carregado); }
};

// The pre-pass: without block H nothing (VL_INV 0, keys 10 and 11 empty);
// with it the inventory into EFD_INVENTARIO_H and, when its total is above
// 0, its items into key 10, its units into key 11 (a row each, repeats kept)
// and the total into the run parameter VL_INV and ControleH.
void preencheInventario004(RunContext& ctx, const OpcoesBlocoH004& o);

BlockDef blocoHEFD004();

} // namespace efd
