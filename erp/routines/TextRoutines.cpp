// The ERP's shared text functions and a few Oracle built-ins the queries use.
#include "Session.h"

#include <QRegularExpression>

namespace erp {

namespace {

QString withoutAccents(const QString& text)
{
    const QString d = text.normalized(QString::NormalizationForm_D);
    QString out;
    out.reserve(d.size());
    for (QChar c : d) {
        if (c.category() == QChar::Mark_NonSpacing)
            continue;
        out += c;
    }
    return out.normalized(QString::NormalizationForm_C);
}

QString digitsOnly(const QString& text)
{
    QString out;
    for (QChar c : text)
        if (c >= u'0' && c <= u'9')
            out += c;
    return out;
}

QVariant textOrNull(const QVariant& v, const std::function<QString(const QString&)>& f)
{
    if (v.isNull() || !v.isValid())
        return {};
    return QVariant(f(v.toString()));
}

QString pad(const QString& text, int width, const QString& fill, bool left)
{
    if (width <= 0)
        return {};
    if (text.size() >= width)
        return text.left(width);
    const QString f = fill.isEmpty() ? QStringLiteral(" ") : fill;
    QString padding;
    while (padding.size() < width - text.size())
        padding += f;
    padding.truncate(width - text.size());
    return left ? padding + text : text + padding;
}

} // namespace

void registerTextRoutines(sqlite3* db)
{
    auto accent = [](Session&, sqlite3*, const QVariantList& a) { return textOrNull(a.value(0), withoutAccents); };
    defineRoutine(db, "KORVA.TIRA_ACENTO", 1, accent, true);
    defineRoutine(db, "KORVA.SEM_ACENTO", 1, accent, true);
    // Line breaks and tabs become blanks, runs of blanks one blank, both ends trimmed.
    defineRoutine(db, "KORVA.RETIRA_ESPACOS", 1, [](Session&, sqlite3*, const QVariantList& a) {
        return textOrNull(a.value(0), [](const QString& t) { return t.simplified(); });
    }, true);
    defineRoutine(db, "KORVA.SO_NUMERO", 1, [](Session&, sqlite3*, const QVariantList& a) {
        return textOrNull(a.value(0), digitsOnly);
    }, true);
    // 14 digits: 99.999.999/9999-99; 11 digits: 999.999.999-99; anything else unchanged.
    defineRoutine(db, "KORVA.FORMATA_CNPJ", 1, [](Session&, sqlite3*, const QVariantList& a) {
        return textOrNull(a.value(0), [](const QString& t) {
            const QString d = digitsOnly(t);
            if (d.size() == 14)
                return d.mid(0, 2) + u'.' + d.mid(2, 3) + u'.' + d.mid(5, 3) + u'/' + d.mid(8, 4) + u'-' + d.mid(12, 2);
            if (d.size() == 11)
                return d.mid(0, 3) + u'.' + d.mid(3, 3) + u'.' + d.mid(6, 3) + u'-' + d.mid(9, 2);
            return t;
        });
    }, true);
    defineRoutine(db, "NVL", 2, [](Session&, sqlite3*, const QVariantList& a) {
        return a.value(0).isNull() ? a.value(1) : a.value(0);
    }, true);
    auto padFn = [](bool left) {
        return [left](Session&, sqlite3*, const QVariantList& a) -> QVariant {
            if (a.value(0).isNull())
                return {};
            return pad(a.value(0).toString(), a.value(1).toInt(), a.size() > 2 ? a.value(2).toString() : QString(),
                       left);
        };
    };
    defineRoutine(db, "LPAD", 2, padFn(true), true);
    defineRoutine(db, "LPAD", 3, padFn(true), true);
    defineRoutine(db, "RPAD", 2, padFn(false), true);
    defineRoutine(db, "RPAD", 3, padFn(false), true);
}

} // namespace erp
