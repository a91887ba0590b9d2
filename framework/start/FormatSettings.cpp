#include "FormatSettings.h"

namespace {

QString& shortFormat()
{
    static QString f = QStringLiteral("dd/mm/yyyy");
    return f;
}

} // namespace

QString FormatSettings::shortDateFormat()
{
    return shortFormat();
}

void FormatSettings::setShortDateFormat(const QString& format)
{
    shortFormat() = format;
}

QString FormatSettings::qtShortDateFormat()
{
    // Only days, months and years appear in a short date format; in Qt's
    // patterns the month is the upper-case letter.
    QString f = shortFormat();
    for (QChar& c : f) {
        if (c == u'm')
            c = u'M';
        else if (c == u'D')
            c = u'd';
        else if (c == u'Y')
            c = u'y';
    }
    return f;
}

QString FormatSettings::dateToStr(const QDate& date)
{
    return date.isValid() ? date.toString(qtShortDateFormat()) : QString();
}

QString FormatSettings::dateToStr(const QDateTime& dateTime)
{
    return dateTime.isValid() ? dateToStr(dateTime.date()) : QString();
}

QDate FormatSettings::strToDate(const QString& text)
{
    return QDate::fromString(text.trimmed(), qtShortDateFormat());
}
