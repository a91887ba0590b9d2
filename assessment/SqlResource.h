#pragma once
// The text of a query file compiled into the assessment library
// (":/assessment/<path>"). Throws FrameworkError when it is missing.
#include <QString>

QString assessmentSql(const QString& path);
