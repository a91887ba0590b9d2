/*
 * Folds an older layout's patch into the newer query text and strips the region markers from SQL.
 * A patch is walked from one REPLACE block to the next; the text between blocks is checked, and
 * each block's text is put into the regions of that name in a working copy of the base. A missing
 * end marker, an unknown region or stray text ends in an EfdError, so a half-applied query is
 * never returned. Removing the markers is a separate step, because a still older patch needs them
 * to find the same regions.
 */
#include "QueryPatch.h"

#include "EfdError.h"

#include <QRegularExpression>
#include <QStringView>

namespace efd {

namespace {

const QRegularExpression& replaceMarker()
{
    static const QRegularExpression re(QStringLiteral(R"(/\*REPLACE ([A-Za-z0-9_]+)\*/)"));
    return re;
}

const QString kEnd = QStringLiteral("/*END*/");

const QRegularExpression& baseMarker()
{
    // Multiline, so that ^ and $ match at line ends and the base line is found anywhere in the
    // patch, but only when it stands alone on its line.
    static const QRegularExpression re(QStringLiteral(R"(^\s*/\*BASE ([A-Za-z0-9_]+)\*/\s*$)"),
                                       QRegularExpression::MultilineOption);
    return re;
}

QString beginOf(const QString& name)
{
    return QStringLiteral("/*BEGIN %1*/").arg(name);
}

QString endOf(const QString& name)
{
    return QStringLiteral("/*END %1*/").arg(name);
}

[[noreturn]] void fail(const QString& where, const QString& what)
{
    throw EfdError(QStringLiteral("Consulta %1: %2").arg(where, what));
}

// Only blank lines, "--" comments and the base line may stand between a
// patch's blocks.
void checkOutside(const QString& text, const QString& where)
{
    for (const QString& line : text.split(u'\n')) {
        const QString t = line.trimmed();
        if (!t.isEmpty() && !t.startsWith(QStringLiteral("--")) && !baseMarker().match(t).hasMatch())
            fail(where, QStringLiteral("texto fora de um bloco REPLACE: \"%1\".").arg(t));
    }
}

// Every region NAME of `sql` with `text` between its markers; false when none.
bool replaceRegions(QString& sql, const QString& name, const QString& text, const QString& where)
{
    const QString begin = beginOf(name);
    const QString end = endOf(name);
    bool found = false;
    qsizetype from = 0;
    for (;;) {
        const qsizetype b = sql.indexOf(begin, from);
        if (b < 0)
            break;
        // The replaced span runs from the end of the BEGIN marker to the start of the END marker,
        // so both markers survive the replacement.
        const qsizetype inner = b + begin.size();
        const qsizetype e = sql.indexOf(end, inner);
        if (e < 0)
            fail(where, QStringLiteral("região %1 sem o seu fim.").arg(name));
        sql.replace(inner, e - inner, text);
        // The search resumes after the inserted text and its end marker. Starting again at the
        // inserted text could match a BEGIN of the same name inside it and never finish.
        from = inner + text.size() + end.size();
        found = true;
    }
    return found;
}

} // namespace

bool isQueryPatch(const QString& text)
{
    return text.contains(QLatin1StringView("/*REPLACE ")) && replaceMarker().match(text).hasMatch();
}

QString queryPatchBase(const QString& patch)
{
    // Empty when the patch has no base line, as a failed match captures nothing.
    return baseMarker().match(patch).captured(1);
}

QString applyQueryPatch(const QString& base, const QString& patch, const QString& where)
{
    // Blocks work on one copy in file order, so a later block also finds regions that an earlier
    // block's text brought in.
    QString sql = base;
    qsizetype at = 0;
    for (auto it = replaceMarker().globalMatch(patch); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.capturedStart() < at)
            continue; // inside the previous block's text
        checkOutside(patch.mid(at, m.capturedStart() - at), where);
        const QString name = m.captured(1);
        const qsizetype textStart = m.capturedEnd();
        const qsizetype e = patch.indexOf(kEnd, textStart);
        if (e < 0)
            fail(where, QStringLiteral("bloco REPLACE %1 sem /*END*/.").arg(name));
        if (!replaceRegions(sql, name, patch.mid(textStart, e - textStart), where))
            fail(where, QStringLiteral("região %1 não encontrada na consulta do leiaute mais novo.").arg(name));
        at = e + kEnd.size();
    }
    checkOutside(patch.mid(at), where);
    return sql;
}

QString withoutRegionMarkers(const QString& sql)
{
    // "/*BEGIN NAME*/" and "/*END NAME*/" taken out, the rest copied as it is.
    QString out;
    qsizetype from = 0;
    for (qsizetype at = sql.indexOf(u'/'); at >= 0; at = sql.indexOf(u'/', at + 1)) {
        if (at + 1 >= sql.size() || sql[at + 1] != u'*')
            continue;
        QStringView rest = QStringView(sql).sliced(at + 2);
        qsizetype word = 0;
        if (rest.startsWith(QLatin1StringView("BEGIN ")))
            word = 6;
        else if (rest.startsWith(QLatin1StringView("END ")))
            word = 4;
        else
            continue;
        qsizetype k = word;
        while (k < rest.size()) {
            const char16_t u = rest[k].unicode();
            if (!((u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9') || u == u'_'))
                break;
            ++k;
        }
        if (k == word || !rest.sliced(k).startsWith(QLatin1StringView("*/")))
            continue;
        if (out.isNull())
            out.reserve(sql.size());
        out += QStringView(sql).sliced(from, at - from);
        from = at + 2 + k + 2;
        at = from - 1;
    }
    // A removed marker always moves from above 0, so 0 means there was nothing to strip.
    if (from == 0)
        return sql;
    out += QStringView(sql).sliced(from);
    return out;
}

} // namespace efd
