#pragma once
// The text of a query file compiled into the assessment library
// (":/assessment/<path>"). Throws FrameworkError when it is missing.
#include <QString>

QString assessmentSql(const QString& path);

// The totals of the invoices by state or CFOP ("Demonstrativos"), of exits or
// entries: one query whose sections pick the view, its date and the grouping.
QString totaisNotas(bool saida, bool porUf);
