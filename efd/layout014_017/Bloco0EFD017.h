#pragma once
// Block 0 of layout "017" as the steps of its block: 0000 with its control
// columns, 0001 to 0100 with the 0015 pass, the collections of the later
// blocks into the scratch keys that block 0 lists (6 materials, 10 products,
// 11 units, 13 participants), then 0150 to 0600 with the 0150 pass. Its
// closer 0990 is the frame's.
//
// Steps, by name, in order:
//   0000, coleta1400 (1400's units to key 11, its items to keys 10 and 6),
//   0001, 0002, 0005, passe0015, 0015, 0100, limpa0150, coletaBlocoK (only
//   with gera_bloco_k 1: keys 13, 10, 6, 11 and 92), coleta1601 (COD_PART
//   and COD_PART2 to key 13), coleta1110 (1105's items to keys 10 and 6,
//   1110's COD_PART to key 13 and UNID to key 11), coletaC160, coletaC113,
//   preparaBlocoE, coletaCiap (block G's lines, keys 13, 6, 10 and 11),
//   passe0150, 0150, itensPeriodo (the period's item rows for 0190, 0200
//   and 0220), 0190, conversoes0220, 0200, 0300,
//   0400, 0450, 0460, 0500, 0600.
// The collection steps of blocks whose registers are not written yet do nothing.
#include <efd/export/EstadoExportacao.h>

#include <efd/frame/LayoutDef.h>
#include <efd/frame/RunContext.h>

#include <QString>
#include <QVariant>

namespace efd {

BlockDef bloco0EFD017();

// The 0150 pass over queries of the layout: each participant row of `fonte`
// (the run's parameters) goes through `inclui` with the registration the
// state-registration choice keeps (Q_entidade of the layout). Rows of one
// COD_PART come together; only the first of them is taken.
void incluiParticipantes0150(RunContext& ctx, kdb::Query& fonte, kdb::Query& inclui);

} // namespace efd
