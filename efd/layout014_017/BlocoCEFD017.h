#pragma once
// Block C of layout "017": its five register families in file order. C001's
// IND_MOV comes from whether any of their top-level queries has a row.
#include <efd/frame/RegisterDef.h>

#include <QList>

namespace efd {

QList<RegisterDef> familiaC100(); // NF-e and paper notes, C100 to C197
QList<RegisterDef> familiaC400(); // fiscal-printer equipment, C400 to C490
QList<RegisterDef> familiaC500(); // utility bills, C500 to C590
QList<RegisterDef> familiaC800(); // CF-e SAT of profile A, C800 to C855
QList<RegisterDef> familiaC860(); // CF-e SAT of profiles B and C, C860 to C895

class RunContext;
// Before block C: the documents of each Z reduction of the period into the
// connection's temporary table EFD_REDUCAO_NOTA (C410, C460, C490 read it).
void notasDasReducoesZ(RunContext& ctx);

} // namespace efd
