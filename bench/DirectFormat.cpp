/*
 * Binds two textfile formatters to SQL names through one template: registerDirectFormat gives
 * SQLite an instance per formatter, which takes the value first and passes the second argument on
 * as an int.
 */
#include "DirectFormat.h"

#include <textfile/NumberFormat.h>

#include <QString>

#include <sqlite3.h>

#include <exception>

namespace {

template <QString (*Format)(double, int)>
void format(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    double x = 0;
    switch (sqlite3_value_type(argv[0])) {
    case SQLITE_NULL:
        sqlite3_result_null(ctx);
        return;
    case SQLITE_INTEGER:
    case SQLITE_FLOAT:
        x = sqlite3_value_double(argv[0]);
        break;
    default: {
        bool ok = false;
        const QString t = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(argv[0]))).trimmed();
        x = t.toDouble(&ok);
        if (!ok) {
            const QByteArray e = (QStringLiteral("Valor não numérico: ") + t).toUtf8();
            sqlite3_result_error(ctx, e.constData(), int(e.size()));
            return;
        }
    }
    }
    // An exception must not unwind through SQLite's C frames, so it becomes an SQL error.
    try {
        const QByteArray r = Format(x, sqlite3_value_int(argv[1])).toUtf8();
        // SQLITE_TRANSIENT makes SQLite copy the bytes, as r dies with this block.
        sqlite3_result_text(ctx, r.constData(), int(r.size()), SQLITE_TRANSIENT);
    } catch (const std::exception& e) {
        sqlite3_result_error(ctx, e.what(), -1);
    }
}

} // namespace

void registerDirectFormat(sqlite3* db)
{
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    sqlite3_create_function_v2(db, "KORVA.FORMATA_VALOR", 2, flags, nullptr, &format<textfile::formatDecimal>,
                               nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(db, "KORVA.FORMATA_VALOR_TRUNCADO", 2, flags, nullptr,
                               &format<textfile::truncateDecimal>, nullptr, nullptr, nullptr);
}
