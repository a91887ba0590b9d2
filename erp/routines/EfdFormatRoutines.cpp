// Number texts of the declaration files, computed in SQL by the one
// formatter of the module (decimal comma, half away from zero after the
// binary-noise step), so that no query formats an amount by itself:
//   KORVA.FORMATA_VALOR(x, dec)           rounded to dec decimals
//   KORVA.FORMATA_VALOR_TRUNCADO(x, dec)  truncated to dec decimals
// Null gives Null; a text that reads as a number is taken as one.
#include "Session.h"

#include "../ErpDatabase.h"

#include <textfile/NumberFormat.h>

namespace erp {

namespace {

QVariant format(const QVariantList& a, QString (*fn)(double, int))
{
    const QVariant& v = a.value(0);
    if (v.isNull() || !v.isValid())
        return {};
    bool ok = false;
    const double x = v.typeId() == QMetaType::QString ? v.toString().trimmed().toDouble(&ok) : v.toDouble(&ok);
    if (!ok)
        throw ErpError(QStringLiteral("Valor não numérico: ") + v.toString());
    const int decimals = a.value(1).toInt();
    return fn(x, decimals);
}

void registerEfdFormatRoutines(sqlite3* db)
{
    defineRoutine(db, "KORVA.FORMATA_VALOR", 2, [](Session&, sqlite3*, const QVariantList& a) {
        return format(a, textfile::formatDecimal);
    }, true);
    defineRoutine(db, "KORVA.FORMATA_VALOR_TRUNCADO", 2, [](Session&, sqlite3*, const QVariantList& a) {
        return format(a, textfile::truncateDecimal);
    }, true);
}

const RoutineRegistration reg(&registerEfdFormatRoutines);

} // namespace

} // namespace erp
