#include "SqlDeclaracao.h"

#include "ErroDeclaracao.h"

#include <QFile>

namespace decl {

QString carregaSql(const QString& recurso)
{
    QFile f(recurso);
    if (!f.open(QIODevice::ReadOnly))
        throw ErroDeclaracao(QStringLiteral("consulta não encontrada: ") + recurso);
    return QString::fromUtf8(f.readAll());
}

} // namespace decl
