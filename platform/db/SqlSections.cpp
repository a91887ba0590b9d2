#include "SqlSections.h"

namespace kdb {

namespace {

struct Markers {
    QString start;
    QString end;
};

Markers live(const QString& tag)
{
    return {QStringLiteral("/*") + tag + QStringLiteral("(I)*/"), QStringLiteral("/*") + tag + QStringLiteral("(F)*/")};
}

Markers removed(const QString& tag)
{
    return {QStringLiteral("/*") + tag + QStringLiteral("(R)"), tag + QStringLiteral("(R)*/")};
}

} // namespace

QString alternaHintsSQL(const QString& sql, const QStringList& tags, bool on)
{
    QString text = sql;
    for (const QString& tag : tags) {
        const Markers from = on ? removed(tag) : live(tag);
        const Markers to = on ? live(tag) : removed(tag);
        qsizetype searchFrom = 0;
        for (;;) {
            const qsizetype s = text.indexOf(from.start, searchFrom);
            if (s < 0) {
                if (text.indexOf(from.end, searchFrom) >= 0)
                    throw SqlSectionError("SQL section end marker without its start: " + from.end.toStdString());
                break;
            }
            const qsizetype early = text.indexOf(from.end, searchFrom);
            if (early >= 0 && early < s)
                throw SqlSectionError("SQL section end marker before its start: " + from.end.toStdString());
            const qsizetype bodyStart = s + from.start.size();
            const qsizetype e = text.indexOf(from.end, bodyStart);
            if (e < 0)
                throw SqlSectionError("SQL section start marker without its end: " + from.start.toStdString());
            const qsizetype stray = text.indexOf(from.start, bodyStart);
            if (stray >= 0 && stray < e)
                throw SqlSectionError("SQL section start marker repeated before its end: "
                                      + from.start.toStdString());
            QString body = text.mid(bodyStart, e - bodyStart);
            if (on)
                body.replace(QStringLiteral("::"), QStringLiteral(":"));
            else
                body.replace(QStringLiteral(":"), QStringLiteral("::"));
            const QString section = to.start + body + to.end;
            text = text.left(s) + section + text.mid(e + from.end.size());
            searchFrom = s + section.size();
        }
    }
    return text;
}

} // namespace kdb
