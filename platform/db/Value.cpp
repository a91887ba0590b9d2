#include "Value.h"

namespace kdb {

QString isoDate(const QDate& d)
{
    return d.toString(QStringLiteral("yyyy-MM-dd"));
}

QString isoDateTime(const QDateTime& dt)
{
    return dt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QDate parseDate(const QString& text)
{
    const QString t = text.trimmed();
    if (t.size() < 10)
        return {};
    return QDate::fromString(t.left(10), QStringLiteral("yyyy-MM-dd"));
}

QDateTime parseDateTime(const QString& text)
{
    QString t = text.trimmed();
    if (t.size() == 10) {
        const QDate d = parseDate(t);
        return d.isValid() ? QDateTime(d, QTime(0, 0)) : QDateTime();
    }
    if (t.size() >= 19) {
        t = t.left(19);
        t[10] = u' ';
        return QDateTime::fromString(t, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    }
    return {};
}

QString Field::asString() const
{
    if (isNull())
        return {};
    return value.toString();
}

double Field::asDouble() const
{
    if (isNull())
        return 0.0;
    bool ok = false;
    const double d = value.toDouble(&ok);
    return ok ? d : 0.0;
}

qint64 Field::asInt() const
{
    if (isNull())
        return 0;
    if (value.typeId() == QMetaType::Double)
        return static_cast<qint64>(value.toDouble());
    bool ok = false;
    const qint64 v = value.toLongLong(&ok);
    if (ok)
        return v;
    const double d = value.toDouble(&ok);
    return ok ? static_cast<qint64>(d) : 0;
}

QDate Field::asDate() const
{
    if (isNull())
        return {};
    if (value.typeId() == QMetaType::QDate)
        return value.toDate();
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime().date();
    return parseDate(value.toString());
}

QDateTime Field::asDateTime() const
{
    if (isNull())
        return {};
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime();
    if (value.typeId() == QMetaType::QDate)
        return QDateTime(value.toDate(), QTime(0, 0));
    return parseDateTime(value.toString());
}

} // namespace kdb
