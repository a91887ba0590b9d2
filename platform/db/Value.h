#pragma once
// Conversions between QVariant and the database's storage forms.
// Dates are ISO text: "YYYY-MM-DD" for a date, "YYYY-MM-DD HH:MM:SS" for a date-time.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>

namespace kdb {

QString isoDate(const QDate& d);
QString isoDateTime(const QDateTime& dt);

// Parses "YYYY-MM-DD", "YYYY-MM-DD HH:MM:SS" and "YYYY-MM-DDTHH:MM:SS"; invalid when not a date.
QDate parseDate(const QString& text);
QDateTime parseDateTime(const QString& text);

// Typed reads of a column value, lenient about storage class.
struct Field {
    QVariant value;

    bool isNull() const { return value.isNull() || !value.isValid(); }
    QString asString() const;
    double asDouble() const; // Null and non-numbers give 0
    qint64 asInt() const;
    QDate asDate() const; // invalid when Null or not a date
    QDateTime asDateTime() const;
};

} // namespace kdb
