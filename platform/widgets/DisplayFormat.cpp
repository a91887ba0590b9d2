#include "DisplayFormat.h"

#include "AmountText.h"

#include <db/Value.h>
#include <textfile/NumberFormat.h>

#include <QRegularExpression>

#include <cmath>

namespace widgets {

namespace {

// Splits at ';' outside quotes.
QStringList sections(const QString& fmt)
{
    QStringList out;
    QString cur;
    QChar quote;
    for (QChar c : fmt) {
        if (!quote.isNull()) {
            cur += c;
            if (c == quote)
                quote = QChar();
            continue;
        }
        if (c == u'"' || c == u'\'') {
            quote = c;
            cur += c;
        } else if (c == u';') {
            out << cur;
            cur.clear();
        } else {
            cur += c;
        }
    }
    out << cur;
    return out;
}

struct NumberPattern {
    QString prefix;
    QString suffix;
    bool thousands = false;
    int minInt = 0;
    int minDec = 0;
    int maxDec = 0;
    bool hasPattern = false;
};

NumberPattern parsePattern(const QString& sec)
{
    NumberPattern p;
    enum { Prefix, Number, Suffix } where = Prefix;
    bool afterPoint = false;
    QChar quote;
    for (QChar c : sec) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            else
                (where == Suffix ? p.suffix : p.prefix) += c;
            continue;
        }
        if (c == u'"' || c == u'\'') {
            quote = c;
            if (where == Number)
                where = Suffix;
            continue;
        }
        const bool placeholder = c == u'0' || c == u'#' || c == u'.' || c == u',';
        if (placeholder && where != Suffix) {
            where = Number;
            if (c == u',') {
                p.thousands = true;
            } else if (c == u'.') {
                afterPoint = true;
            } else {
                p.hasPattern = true;
                if (afterPoint) {
                    ++p.maxDec;
                    if (c == u'0')
                        p.minDec = p.maxDec;
                } else if (c == u'0') {
                    ++p.minInt;
                }
            }
            continue;
        }
        if (c == u',' && where == Suffix) {
            p.thousands = true;
            continue;
        }
        if (where == Number)
            where = Suffix;
        (where == Suffix ? p.suffix : p.prefix) += c;
    }
    return p;
}

QString groupThousands(const QString& digits)
{
    QString out;
    const int n = int(digits.size());
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            out += u'.';
        out += digits[i];
    }
    return out;
}

// The ERP's date letters to Qt's: m month, n minute, h hour.
QString qtDateFormat(const QString& fmt)
{
    QString out;
    for (QChar c : fmt) {
        switch (c.toLower().unicode()) {
        case 'm':
            out += u'M';
            break;
        case 'n':
            out += u'm';
            break;
        case 'h':
            out += u'H';
            break;
        case 'd':
        case 'y':
        case 's':
            out += c.toLower();
            break;
        default:
            if (c.isLetter())
                out += QStringLiteral("'") + c + QStringLiteral("'");
            else
                out += c;
        }
    }
    return out;
}

bool isNumeric(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return true;
    default:
        return false;
    }
}

const QRegularExpression& isoPattern()
{
    static const QRegularExpression re(
        QStringLiteral("^\\d{4}-\\d{2}-\\d{2}([ T]\\d{2}:\\d{2}(:\\d{2})?)?$"));
    return re;
}

} // namespace

bool DisplayFormat::isIsoDate(const QVariant& value)
{
    if (value.typeId() == QMetaType::QDate || value.typeId() == QMetaType::QDateTime)
        return true;
    if (value.typeId() != QMetaType::QString)
        return false;
    return isoPattern().match(value.toString()).hasMatch();
}

QString DisplayFormat::formatNumber(double value, const QString& fmt)
{
    if (!std::isfinite(value))
        return QString::number(value);
    const QStringList secs = sections(fmt);
    QString sec = secs.value(0);
    bool sign = value < 0;
    NumberPattern first = parsePattern(sec);
    const int firstDec = first.hasPattern ? first.maxDec : 0;
    const bool isZero = textfile::roundHalfAway(value, firstDec) == 0.0;
    if (isZero && secs.size() > 2 && !secs[2].isEmpty()) {
        sec = secs[2];
        sign = false;
    } else if (value < 0 && secs.size() > 1 && !secs[1].isEmpty()) {
        sec = secs[1];
        sign = false;
    }
    const NumberPattern p = parsePattern(sec);
    if (!p.hasPattern)
        return p.prefix + p.suffix;
    QString text = textfile::formatDecimal(std::fabs(value), p.maxDec);
    QString intPart = text.section(u',', 0, 0);
    QString decPart = text.section(u',', 1);
    while (decPart.size() > p.minDec && decPart.endsWith(u'0'))
        decPart.chop(1);
    if (intPart == QStringLiteral("0") && p.minInt == 0)
        intPart.clear();
    while (intPart.size() < p.minInt)
        intPart.prepend(u'0');
    if (p.thousands)
        intPart = groupThousands(intPart);
    QString number = intPart;
    if (!decPart.isEmpty())
        number += u',' + decPart;
    if (number.isEmpty())
        number = QStringLiteral("0");
    const bool negative = sign && textfile::roundHalfAway(value, p.maxDec) != 0.0;
    return p.prefix + (negative ? QStringLiteral("-") : QString()) + number + p.suffix;
}

QString DisplayFormat::format(const QVariant& value, const QString& fmt)
{
    if (value.isNull() || !value.isValid())
        return {};
    if (isNumeric(value)) {
        if (fmt.isEmpty()) {
            if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float)
                return textfile::formatUnformatted(value.toDouble());
            return value.toString();
        }
        return formatNumber(value.toDouble(), fmt);
    }
    if (isIsoDate(value)) {
        QDateTime dt = value.typeId() == QMetaType::QDate ? value.toDate().startOfDay()
            : value.typeId() == QMetaType::QDateTime      ? value.toDateTime()
                                                          : kdb::parseDateTime(value.toString());
        if (!dt.isValid())
            return value.toString();
        if (!fmt.isEmpty())
            return dt.toString(qtDateFormat(fmt));
        if (dt.time() == QTime(0, 0))
            return dt.date().toString(QStringLiteral("dd/MM/yyyy"));
        return dt.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    }
    if (value.typeId() == QMetaType::QByteArray)
        return QStringLiteral("(BLOB)");
    return value.toString();
}

double DisplayFormat::parseNumber(const QString& text, bool* ok)
{
    const AmountText::Parsed p = AmountText::parse(text, AmountRules { 9, true });
    if (ok)
        *ok = p.ok();
    return p.value;
}

int DisplayFormat::decimalsOf(const QString& fmt)
{
    const NumberPattern p = parsePattern(sections(fmt).value(0));
    return p.hasPattern ? p.maxDec : 0;
}

QDate DisplayFormat::parseDate(const QString& text)
{
    static const QRegularExpression re(QStringLiteral("^(\\d{1,2})/(\\d{1,2})/(\\d{4})$"));
    const auto m = re.match(text.trimmed());
    if (!m.hasMatch())
        return {};
    return QDate(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
}

} // namespace widgets
