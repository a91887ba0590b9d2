#pragma once
// Display formats of grid columns and editors, in the ERP's notation:
// numbers as "#,##0.00" (thousands "." and decimal ",": 1234.5 -> "1.234,50"),
// literal text around the number ("Total:,0" -> "Total:1.234"), sections
// "positive;negative;zero"; dates as "dd/mm/yyyy hh:nn:ss" (m month, n minute).
// Without a format numbers are written unformatted with a decimal comma and ISO
// dates as dd/mm/yyyy (with the time when it is not midnight).
#include <QDate>
#include <QString>
#include <QVariant>

namespace widgets {

class DisplayFormat {
public:
    // The text of a value under a format; empty for Null.
    static QString format(const QVariant& value, const QString& fmt = {});
    // A number under a numeric format.
    static QString formatNumber(double value, const QString& fmt);
    // A number typed by a user, in the user's language's number format (AmountText,
    // any decimals, negative allowed): "1.234,56" and "1234,56" in Portuguese;
    // empty is not ok.
    static double parseNumber(const QString& text, bool* ok);
    // The most decimals a numeric format shows ("#,##0.00" -> 2); 0 for none.
    static int decimalsOf(const QString& fmt);
    // A date typed as dd/mm/yyyy (one-digit day and month allowed); invalid otherwise.
    static QDate parseDate(const QString& text);
    // True when the value holds an ISO date or date-time text.
    static bool isIsoDate(const QVariant& value);
};

} // namespace widgets
