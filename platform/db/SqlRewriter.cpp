#include "SqlRewriter.h"

#include <QVarLengthArray>

#include <algorithm>

namespace kdb {

namespace {

// ASCII first: the texts are nearly all ASCII.
bool isIdentStart(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80)
        return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || u == u'_';
    return c.isLetter();
}
bool isIdentPart(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80)
        return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') || u == u'_'
            || u == u'$' || u == u'#';
    return c.isLetterOrNumber();
}

// An ASCII character that starts no name, literal, comment or parameter.
bool plainAscii(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= 0x80 || isIdentStart(c))
        return false;
    switch (u) {
    case u'\'':
    case u'"':
    case u'`':
    case u'[':
    case u'-':
    case u'/':
    case u':':
    case u'@':
    case u'$':
    case u'?':
        return false;
    default:
        return true;
    }
}

// Skips a literal, quoted identifier or comment starting at i; returns the
// index after it, or i when nothing of the kind starts there.
qsizetype skipOpaque(const QString& s, qsizetype i)
{
    const qsizetype n = s.size();
    const QChar c = s[i];
    if (c == u'\'' || c == u'"' || c == u'`') {
        qsizetype j = i + 1;
        while (j < n) {
            if (s[j] == c) {
                if (j + 1 < n && s[j + 1] == c) {
                    j += 2;
                    continue;
                }
                return j + 1;
            }
            ++j;
        }
        return n;
    }
    if (c == u'[') {
        const qsizetype j = s.indexOf(u']', i + 1);
        return j < 0 ? n : j + 1;
    }
    if (c == u'-' && i + 1 < n && s[i + 1] == u'-') {
        const qsizetype j = s.indexOf(u'\n', i);
        return j < 0 ? n : j;
    }
    if (c == u'/' && i + 1 < n && s[i + 1] == u'*') {
        const qsizetype j = s.indexOf(QStringLiteral("*/"), i + 2);
        return j < 0 ? n : j + 2;
    }
    return i;
}

} // namespace

const QStringList& SqlRewriter::schemas()
{
    static const QStringList list = {
        QStringLiteral("KORVA"),     QStringLiteral("KORVA_FIS"),  QStringLiteral("KORVA_MAT"),
        QStringLiteral("KORVA_VEN"), QStringLiteral("KORVA_FIN"),  QStringLiteral("KORVA_NFE"),
        QStringLiteral("KORVA_PCP"), QStringLiteral("KORVA_PEC"),  QStringLiteral("KORVA_PDV"),
        QStringLiteral("KORVA_GER"), QStringLiteral("KORVA_COOP"),
    };
    return list;
}

bool SqlRewriter::isSchema(const QString& name)
{
    return schemas().contains(name.toUpper());
}

namespace {

// Whether upper-casing can change the name's length (a letter beyond ASCII).
bool beyondAscii(QStringView name)
{
    return std::any_of(name.begin(), name.end(), [](QChar c) { return c.unicode() >= 0x80; });
}

// isSchema() of a name of the text: an ASCII name only of a schema's length.
bool schemaName(QStringView name)
{
    const qsizetype n = name.size();
    return (n == 5 || n == 9 || n == 10 || beyondAscii(name)) && SqlRewriter::isSchema(name.toString());
}

// Whether a bare name upper-cases to SYSDATE or USER (an ASCII name only of their lengths).
bool dateOrUser(QStringView name, QString& upper)
{
    if (name.size() != 4 && name.size() != 7 && !beyondAscii(name))
        return false;
    upper = name.toString().toUpper();
    return upper == QLatin1String("SYSDATE") || upper == QLatin1String("USER");
}

} // namespace

QString SqlRewriter::rewrite(const QString& sql, const KnownObject& isKnown, bool* unresolved)
{
    if (unresolved)
        *unresolved = false;
    QString out;
    out.reserve(sql.size() + 32);
    const qsizetype n = sql.size();
    qsizetype i = 0;
    while (i < n) {
        // A run of ASCII characters that start nothing of the above is copied at once.
        if (plainAscii(sql[i])) {
            qsizetype j = i + 1;
            while (j < n && plainAscii(sql[j]))
                ++j;
            out += QStringView(sql).mid(i, j - i);
            i = j;
            continue;
        }
        const qsizetype skipped = skipOpaque(sql, i);
        if (skipped != i) {
            out += QStringView(sql).mid(i, skipped - i);
            i = skipped;
            continue;
        }
        const QChar c = sql[i];
        if (c == u':' || c == u'@' || c == u'$' || c == u'?') {
            // parameter marker: copy its name unchanged
            qsizetype j = i + 1;
            while (j < n && isIdentPart(sql[j]))
                ++j;
            out += QStringView(sql).mid(i, j - i);
            i = j;
            continue;
        }
        if (!isIdentStart(c)) {
            out += c;
            ++i;
            continue;
        }
        // a dotted name: ident(.ident)*
        QVarLengthArray<QStringView, 4> parts;
        qsizetype j = i;
        for (;;) {
            qsizetype k = j;
            while (k < n && isIdentPart(sql[k]))
                ++k;
            parts.append(QStringView(sql).mid(j, k - j));
            j = k;
            if (j + 1 < n && sql[j] == u'.' && isIdentStart(sql[j + 1])) {
                ++j;
                continue;
            }
            break;
        }
        const bool afterDot = !out.isEmpty() && out.back() == u'.';
        if (afterDot || !schemaName(parts.front()) || parts.size() < 2) {
            qsizetype next = j;
            while (next < n && sql[next].isSpace())
                ++next;
            const bool call = next < n && sql[next] == u'(';
            QString upper;
            if (!afterDot && parts.size() == 1 && !call && dateOrUser(parts.front(), upper)) {
                out += upper + QStringLiteral("()");
            } else {
                out += QStringView(sql).mid(i, j - i);
            }
            i = j;
            continue;
        }
        QStringList upperParts;
        for (const QStringView p : parts)
            upperParts << p.toString().toUpper();
        const QString last = upperParts.back();
        if (upperParts.size() >= 3 && (last == QLatin1String("NEXTVAL") || last == QLatin1String("CURRVAL"))) {
            out += last + QStringLiteral("('") + upperParts.mid(0, upperParts.size() - 1).join(u'.')
                 + QStringLiteral("')");
            i = j;
            continue;
        }
        qsizetype next = j;
        while (next < n && sql[next].isSpace())
            ++next;
        const bool call = next < n && sql[next] == u'(';
        qsizetype cut = 2;
        Kind kind = Kind::None;
        for (qsizetype k = upperParts.size(); k >= 2; --k) {
            kind = isKnown ? isKnown(upperParts.mid(0, k).join(u'.')) : Kind::None;
            if (kind != Kind::None) {
                cut = k;
                break;
            }
        }
        if (kind == Kind::None) {
            if (unresolved)
                *unresolved = true;
            // A call of a routine the database lacks: keep the whole name so that
            // the error names the missing function.
            if (call)
                cut = upperParts.size();
        }
        out += u'"' + upperParts.mid(0, cut).join(u'.') + u'"';
        for (qsizetype k = cut; k < parts.size(); ++k) {
            out += u'.';
            out += parts[k];
        }
        if (kind == Kind::Function && cut == parts.size() && !call)
            out += QStringLiteral("()");
        i = j;
    }
    return out;
}

} // namespace kdb
