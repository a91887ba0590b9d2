#include "RoutineValues.h"

#include <db/Value.h>
#include <textfile/NumberFormat.h>

#include <cmath>

namespace routines {

QString valueText(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return {};
    switch (value.typeId()) {
    case QMetaType::QString:
        return value.toString();
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = value.toDouble();
        // The formatter refuses NaN and infinities; they never come from the database.
        return std::isfinite(d) ? textfile::formatUnformatted(d) : QString::number(d);
    }
    case QMetaType::QDate:
        return isoDateText(value.toDate());
    case QMetaType::QDateTime:
        return isoDateText(value.toDateTime());
    case QMetaType::QByteArray:
        return QString::fromUtf8(value.toByteArray());
    default:
        return value.toString();
    }
}

QString isoDateText(const QDate& date)
{
    return kdb::isoDate(date);
}

QString isoDateText(const QDateTime& dateTime)
{
    if (dateTime.time() == QTime(0, 0))
        return kdb::isoDate(dateTime.date());
    return kdb::isoDateTime(dateTime);
}

QString trimControls(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin).unicode() <= 0x20)
        ++begin;
    while (end > begin && text.at(end - 1).unicode() <= 0x20)
        --end;
    return text.mid(begin, end - begin);
}

bool isNumber(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

} // namespace routines
