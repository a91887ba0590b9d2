#include "BlocoEEFD017.h"

#include "Layout017.h"

namespace efd {

QList<QList<RegisterDef>> familiasE()
{
    return {};
}

} // namespace efd
