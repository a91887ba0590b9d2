#pragma once
// Block D of layout "017": its two register families in file order. D001's
// IND_MOV comes from whether either top-level query has a row.
#include <efd/frame/RegisterDef.h>

#include <QList>

namespace efd {

QList<RegisterDef> familiaD100(); // transport documents, D100 to D197
QList<RegisterDef> familiaD500(); // communication services, D500 to D590

} // namespace efd
