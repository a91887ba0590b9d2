#include "AmountText.h"

#include <dialogs/Dialogs.h>
#include <dialogs/SlotGuard.h>
#include <i18n/TranslationDispatcher.h>

#include <QCoreApplication>
#include <QWidget>

#include <cmath>

namespace widgets {

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("widgets::AmountText", text);
}

bool allDigits(QStringView s)
{
    if (s.isEmpty())
        return false;
    for (QChar c : s)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

// Plain digits, or 1 to 3 digits followed by groups of exactly 3.
bool integerPart(QStringView s, QChar group, QString& digits)
{
    if (allDigits(s)) {
        digits = s.toString();
        return true;
    }
    const QList<QStringView> parts = s.split(group);
    if (parts.size() < 2 || parts.first().size() > 3 || !allDigits(parts.first()))
        return false;
    for (qsizetype i = 1; i < parts.size(); ++i)
        if (parts[i].size() != 3 || !allDigits(parts[i]))
            return false;
    digits.clear();
    for (QStringView p : parts)
        digits += p;
    return true;
}

} // namespace

AmountFormat AmountFormat::of(int language)
{
    if (language == TranslationDispatcher::English)
        return { u'.', u',' };
    return { u',', u'.' };
}

AmountFormat AmountFormat::current()
{
    return of(TranslationDispatcher::current());
}

QString AmountFormat::example() const
{
    return QStringLiteral("1") + group + QStringLiteral("250") + decimal + QStringLiteral("50");
}

AmountText::Parsed AmountText::parse(const QString& text, const AmountFormat& format, const AmountRules& rules)
{
    QStringView t = QStringView(text).trimmed();
    if (t.isEmpty())
        return { Status::Empty, 0 };
    const bool minus = t.startsWith(u'-');
    if (minus)
        t = t.mid(1);
    const qsizetype point = t.indexOf(format.decimal);
    const QStringView inteira = point < 0 ? t : t.left(point);
    const QStringView decimais = point < 0 ? QStringView() : t.mid(point + 1);
    QString digits;
    if (!integerPart(inteira, format.group, digits) || (point >= 0 && !allDigits(decimais)))
        return { Status::Invalid, 0 };
    if (decimais.size() > rules.decimals)
        return { Status::TooManyDecimals, 0 };
    if (!decimais.isEmpty())
        digits += u'.' + decimais.toString();
    bool ok = false;
    const double v = digits.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return { Status::Invalid, 0 };
    if (minus && v != 0 && !rules.negative)
        return { Status::Negative, 0 };
    return { Status::Ok, minus ? -v : v };
}

QString AmountText::localize(const QString& text, const AmountFormat& format)
{
    if (format.decimal == u',')
        return text;
    QString r = text;
    for (QChar& c : r) {
        if (c == u',')
            c = format.decimal;
        else if (c == u'.')
            c = format.group;
    }
    return r;
}

QString AmountText::refusal(Status status, const QString& caption, const QString& text,
    const AmountFormat& format, const AmountRules& rules)
{
    switch (status) {
    case Status::Ok:
    case Status::Empty:
        return {};
    case Status::Invalid:
        return tr("\"%1\" não é um valor válido para o campo \"%2\". Digite o número no formato %3.")
            .arg(text.trimmed(), caption, format.example());
    case Status::Negative:
        return tr("O campo \"%1\" não aceita valor negativo (\"%2\").").arg(caption, text.trimmed());
    case Status::TooManyDecimals:
        if (rules.decimals <= 0)
            return tr("O campo \"%1\" aceita apenas números inteiros (\"%2\").").arg(caption, text.trimmed());
        return tr("O campo \"%1\" aceita no máximo %2 casas decimais (\"%3\").")
            .arg(caption)
            .arg(rules.decimals)
            .arg(text.trimmed());
    }
    return {};
}

void AmountText::refuse(
    QWidget* field, const QString& caption, const QString& text, Status status, const AmountRules& rules)
{
    dialogs::provider().message(field ? field->window() : nullptr, dialogs::Icon::Warning, tr("Atenção"),
        refusal(status, caption, text, AmountFormat::current(), rules), dialogs::Ok, dialogs::Ok);
    if (field && field->isEnabled() && field->isVisible())
        field->setFocus();
    dialogs::abortSilently();
}

} // namespace widgets
