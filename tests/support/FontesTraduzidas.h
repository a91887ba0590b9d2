#pragma once
// The Portuguese texts a .ts file translates, with their translation: the
// sources of every context whose translation is not empty.
#include <QHash>
#include <QString>

QHash<QString, QString> fontesTraduzidas(const QString& tsPath);
