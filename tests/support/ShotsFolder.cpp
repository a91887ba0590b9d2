#include "ShotsFolder.h"

#include "TempDir.h"

#include <QDir>

QString shotsFolder(const TempDir& own)
{
    const QString named = qEnvironmentVariable("KORVA_SHOTS_DIR");
    if (named.isEmpty())
        return own.path();
    QDir().mkpath(named);
    return named;
}
