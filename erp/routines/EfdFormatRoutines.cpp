// Number texts of the declaration files, computed in SQL by the one
// formatter of the module (decimal comma, half away from zero after the
// binary-noise step), so that no query formats an amount by itself:
//   KORVA.FORMATA_VALOR(x, dec)           rounded to dec decimals
//   KORVA.FORMATA_VALOR_TRUNCADO(x, dec)  truncated to dec decimals
//   TRUNC(x [, dec])                      the number truncated toward zero to
//                                         dec decimals (0 by default), as Oracle's
//   KORVA.ARREDONDA(x [, dec])            the number KORVA.FORMATA_VALOR(x, dec) writes,
//                                         as a number
// Null gives Null; a text that reads as a number is taken as one.
#include "Session.h"

#include "../ErpDatabase.h"

#include <textfile/NumberFormat.h>

#include <sqlite3.h>

#include <cmath>

#include <cstdlib>

namespace erp {

namespace {

// Called for every amount of every line of a file: straight on the SQLite
// values, without the routine layer's conversions.
template <textfile::NumberText Form>
void formata(sqlite3_context* ctx, int, sqlite3_value** argv)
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
        const QString t = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(argv[0]))).trimmed();
        bool ok = false;
        x = t.toDouble(&ok);
        if (!ok) {
            const QByteArray msg = QStringLiteral("Valor não numérico: %1").arg(t).toUtf8();
            sqlite3_result_error(ctx, msg.constData(), int(msg.size()));
            return;
        }
    }
    }
    const int decimals = sqlite3_value_int(argv[1]);
    // Zero, the most frequent amount of a line, without the formatter.
    static const char kZeros[] = "0,000000";
    if (x == 0 && decimals >= 1 && decimals <= 6) {
        sqlite3_result_text(ctx, kZeros, 2 + decimals, SQLITE_STATIC);
        return;
    }
    char buf[textfile::kNumberTextSize];
    try {
        const std::size_t n = textfile::writeNumberText(buf, sizeof buf, x, decimals, Form);
        sqlite3_result_text(ctx, buf, int(n), SQLITE_TRANSIENT);
    } catch (const std::exception& e) {
        sqlite3_result_error(ctx, e.what(), -1);
    }
}

// The truncated (or rounded) number as a REAL: the decimal text of the one
// formatter read back.
template <textfile::NumberText Form>
void numero(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    const int type = sqlite3_value_numeric_type(argv[0]);
    if (type == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    if (type != SQLITE_INTEGER && type != SQLITE_FLOAT) {
        sqlite3_result_error(
            ctx, Form == textfile::NumberText::Truncated ? "TRUNC: valor não numérico" : "KORVA.ARREDONDA: valor não numérico",
            -1);
        return;
    }
    const int decimals = argc > 1 ? sqlite3_value_int(argv[1]) : 0;
    if (type == SQLITE_INTEGER && decimals >= 0) {
        sqlite3_result_int64(ctx, sqlite3_value_int64(argv[0]));
        return;
    }
    try {
        sqlite3_result_double(ctx, textfile::decimalValue(sqlite3_value_double(argv[0]), decimals, Form));
    } catch (const std::exception& e) {
        sqlite3_result_error(ctx, e.what(), -1);
    }
}

void registerEfdFormatRoutines(sqlite3* db)
{
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    const struct {
        const char* name;
        void (*fn)(sqlite3_context*, int, sqlite3_value**);
    } routines[] = {
        {"KORVA.FORMATA_VALOR", &formata<textfile::NumberText::Rounded>},
        {"KORVA.FORMATA_VALOR_TRUNCADO", &formata<textfile::NumberText::Truncated>},
    };
    for (const auto& r : routines)
        if (sqlite3_create_function_v2(db, r.name, 2, flags, nullptr, r.fn, nullptr, nullptr, nullptr) != SQLITE_OK)
            throw ErpError(QStringLiteral("Não foi possível registrar a rotina ") + QString::fromUtf8(r.name));
    for (int argc : {1, 2})
        if (sqlite3_create_function_v2(db, "TRUNC", argc, flags, nullptr, &numero<textfile::NumberText::Truncated>,
                                       nullptr, nullptr, nullptr) != SQLITE_OK
            || sqlite3_create_function_v2(db, "KORVA.ARREDONDA", argc, flags, nullptr,
                                          &numero<textfile::NumberText::Rounded>, nullptr, nullptr, nullptr) != SQLITE_OK)
            throw ErpError(QStringLiteral("Não foi possível registrar as rotinas TRUNC e KORVA.ARREDONDA"));
}

const RoutineRegistration regEfdFormatRoutines(&registerEfdFormatRoutines);

} // namespace

} // namespace erp
