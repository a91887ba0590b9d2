#pragma once
// Block K of layout "017" (production and stock control) and its collection
// into the keys of block 0.
//
// The assessment's switches, read once (Q_Registro0000 and K010 derive the
// layout by the same rule, bloco_k_completo Null as 0):
//   gera_bloco_k 1          block K has content when K200 has a row; else
//                           |K001|1| and K990 only, and nothing is collected
//   IND_TP_LEIAUTE "1"      (bloco_k_completo 0) complete: K010, K100, K200,
//                           the production registers and their consumption
//   IND_TP_LEIAUTE "0"      (bloco_k_completo 2) simplified: as complete
//                           without K235, K255, K260/K265, K292 and K302
//   IND_TP_LEIAUTE "2"      (any other value) stock only: K010, K100, K200
// so K010 always states what the block holds.
//
// Families, in file order: K010, K100, K200, K220, K230 (K235 from the
// deboning, hanging, offal and input queries), K250 (K255), K260 (K265 from
// deboning, hanging and inputs), K290 (K291, then K292 from deboning, hanging
// and inputs of that order, then the offal K292 of each co-product), K300
// (K301, K302). K230, K260 and K290/K291 group the rows of EFD_PRODUCAO_K,
// filled by the collection. A consumption row whose share would divide by a
// zero sum (SOMA_ZERO 1) is not written and is recorded as a field problem.
#include <efd/frame/LayoutDef.h>
#include <efd/frame/RunContext.h>

#include <QString>
#include <QStringList>

namespace efd {

// What block K's steps share in one run.
struct ControleK {
    bool conteudo = false; // K001's IND_MOV "0"
    QString leiaute;       // IND_TP_LEIAUTE: "0", "1" or "2"
};

// The steps of block K after K001 (written by the frame from blocoKTemConteudo).
void adicionaBlocoK(BlockDef& k);
// gera_bloco_k 1 and K200 has a row; K200's query stays open for its family.
bool blocoKTemConteudo(RunContext& ctx);
// Block 0's collection (only with gera_bloco_k 1): K200's participants (key
// 13), items (keys 10 and 6) and units (key 11); outside the stock-only
// layout the production registers' and, in the complete layout, their
// consumption's items and units; every K291 co-product into key 92 before
// the K292 queries that read it are collected. Only the registers the layout
// has are collected (a layout without K290 or K300 reads none of their queries).
void coletaBlocoK(RunContext& ctx);
// The same without the registers named in `sem` and every member below them
// (a layout whose lines of those registers declare nothing of their own).
void coletaBlocoKSem(RunContext& ctx, const QStringList& sem);

} // namespace efd
