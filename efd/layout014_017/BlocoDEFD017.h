#pragma once
// Block D of layout "017": its two register families in file order. D001's
// IND_MOV comes from whether either top-level query has a row.
//
// D100 family: under each transport document its D101 line, the registers
// of its model (D110 and D120 for "07"/"57"; D130 for "08"/"8B"; D160 and
// D162 for "08", "8B", "09", "10", "11", "26", "27"; D190 for those and "07",
// "57", "67"), its D195 lines and, after the first D195 only, its D197 lines.
// Key 2 receives the family's counts only when D100 had rows. The documents
// left out for want of their company's city go to key 19.
// D500 family: each bill with its D510 and D590 lines; counts always stored.
#include <efd/frame/RegisterDef.h>

#include <QList>

namespace efd {

QList<RegisterDef> familiaD100(); // transport documents, D100 to D197
QList<RegisterDef> familiaD500(); // communication services, D500 to D590

} // namespace efd
