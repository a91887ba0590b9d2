#pragma once
// The module's format settings: the short date format that the text forms of
// dates follow (periods shown to the user, dates handed to the database as
// text). Written in the ERP's notation: d day, m month, y year.
#include <QDate>
#include <QDateTime>
#include <QString>

class FormatSettings {
public:
    // "dd/mm/yyyy" once the module has started; the same before.
    static QString shortDateFormat();
    static void setShortDateFormat(const QString& format);

    // The short date format as a QDate::toString pattern ("dd/MM/yyyy").
    static QString qtShortDateFormat();
    // A date (or the date of a date-time) in the short date format; empty for an invalid one.
    static QString dateToStr(const QDate& date);
    static QString dateToStr(const QDateTime& dateTime);
    // Reads a date written in the short date format; invalid when it does not fit.
    static QDate strToDate(const QString& text);
};
