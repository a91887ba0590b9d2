#pragma once
// The EFD ICMS/IPI layout "015" (2021) as a patch of "016": the assessment's
// company alone; 0210 under the items of block K's products, with the
// components collected into block 0 before 0190; 1600 (card operations) in
// place of 1601; without E530 and K260/K265; 0220 and C500 with the fields of
// table 015 (campos015.txt); no intermediary section in the inconsistency
// report; its own queries in sql015/ looked up first.
#include <efd/frame/LayoutDef.h>

#include <QString>
#include <QStringList>

namespace efd {

class RunContext;

// The resource folder of the query components of layout "015".
QString pastaSql015();

LayoutDef layout015();

// Before 0190: the components that 0210 will write (Q_Registro0210 under each
// item of Q_Registro0200 of type 03 or 04, block K complete) into keys 6
// (materials), 10 (products) and 11 (units), walked again until no new item
// appears. Nothing when the assessment writes no complete block K.
void coleta0210(RunContext& ctx);

} // namespace efd
