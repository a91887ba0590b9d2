#pragma once
// Block E of layout "017": the assessment's own ICMS (E100 to E116), ICMS ST
// per state (E200 to E250), DIFAL/FCP per state (E300 to E316) and IPI
// (E500 to E530), as register families in file order.
#include <efd/frame/RegisterDef.h>

#include <QList>

namespace efd {

QList<QList<RegisterDef>> familiasE();

} // namespace efd
