#pragma once
// Block K of layout "009" over "010"'s: the production orders of the period
// recorded by KORVA_FIS.PKG_BLOCO_K.GRAVA_TABELA_PCP (gera_filhos_blocoK,
// once per run in block 0, only when the assessment's gera_bloco_k is 1) and
// read back through its pipelined functions, one K230 line per order and
// product: first the offal orders (Q_RegistroK230_miudos), then the others
// (Q_RegistroK230). Under an offal order the K235 lines of its offal
// (Q_RegistroMIUDOS) and of its requisitions (Q_RegistroK235_Insumos); under
// the others those of deboning (Q_RegistroK235_DESOSSA), hanging
// (Q_RegistroK235_TENDAL) and requisitions, each source bound to the order.
// The block and its collection exist only when gera_bloco_k is 1.
#include <efd/frame/LayoutDef.h>

namespace efd {

class RunContext;

void blocoK009(LayoutDef& l);

// Whether the assessment asks for block K (Q_Registro0000's GERA_BLOCO_K 1).
bool geraBlocoK009(RunContext& ctx);

// gera_filhos_blocoK: the period's orders into KORVA_FIS.BLOCO_K230, then
// their products (key 10) and their requisitioned materials (key 6) with
// their units (key 11) for block 0.
void coletaOrdensK009(RunContext& ctx);

} // namespace efd
