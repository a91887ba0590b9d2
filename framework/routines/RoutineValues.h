#pragma once
// Conversions the shared routines agree on: the text form of a column value and
// the ISO text a date is bound as.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>

namespace routines {

// Null (or invalid) gives empty text; text is unchanged; integers plainly;
// doubles through textfile::formatUnformatted (decimal comma, no binary noise);
// dates as ISO text (isoDateText); a blob as UTF-8 text.
QString valueText(const QVariant& value);

// "YYYY-MM-DD" for a date, and for a date-time at midnight (a date without
// time); "YYYY-MM-DD HH:MM:SS" for any other date-time.
QString isoDateText(const QDate& date);
QString isoDateText(const QDateTime& dateTime);

// Without leading and trailing blanks and control characters (code 32 and below).
QString trimControls(const QString& text);

// True for the integer and floating-point types a QVariant may hold.
bool isNumber(const QVariant& value);

} // namespace routines
