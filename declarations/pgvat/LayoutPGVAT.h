#pragma once
// The PGVAT file of version "01" as a layout of the EFD frame: blocks 0
// (0000, 0001, the participants after the state-registration choice, 0150,
// 0300), 5 (5001, the entry documents 5200 with their items 5220, the exit
// documents 5400 with 5440, the credits 5800, 5990) and block 9. Its lines
// have no outer separators and keep the query's values untrimmed, and its
// 9990 counts 9001 to 9990, not 9999.
#include <efd/frame/LayoutDef.h>

namespace pgvat {

efd::LayoutDef layoutPGVAT();

// The participant pass of block 0: the staging table emptied, each
// participant of Q_Inscricao_0150 stored with the registration chosen for it
// (EscolhaInscricaoEstadual), failures listed under key 7.
void passeParticipantes(efd::RunContext& ctx);

} // namespace pgvat
