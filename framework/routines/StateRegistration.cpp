#include "StateRegistration.h"

#include <statereg/ValidaInscricaoEstadual.h>

#include <string_view>

int ValidaInscricaoEstadual(const QString& inscricao, const QString& uf)
{
    // 8-bit text as the check takes it; a character outside Latin-1 becomes '?',
    // which no registration holds, so the number stays invalid.
    const QByteArray n = inscricao.toLatin1();
    const QByteArray s = uf.toLatin1();
    return statereg::ValidaInscricaoEstadual(std::string_view(n.constData(), std::size_t(n.size())),
                                             std::string_view(s.constData(), std::size_t(s.size())));
}
