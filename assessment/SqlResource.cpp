#include "SqlResource.h"

#include <framework/core/FrameworkError.h>

#include <QFile>

QString assessmentSql(const QString& path)
{
    QFile f(QStringLiteral(":/assessment/") + path);
    if (!f.open(QIODevice::ReadOnly))
        throw FrameworkError(QStringLiteral("Consulta não encontrada: ") + path);
    return QString::fromUtf8(f.readAll());
}
