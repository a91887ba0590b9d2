#include "FieldKinds.h"

#include "DisplayFormat.h"

#include <db/Query.h>

namespace widgets {

FieldKind FieldKinds::fromDeclared(const QString& declared, bool* ok)
{
    const QString t = declared.trimmed().toUpper();
    if (ok)
        *ok = true;
    if (t.contains(QStringLiteral("DATE")) || t.contains(QStringLiteral("TIME")))
        return FieldKind::Date;
    if (t.contains(QStringLiteral("CHAR")) || t.contains(QStringLiteral("TEXT"))
        || t.contains(QStringLiteral("CLOB")))
        return FieldKind::Text;
    static const char* const numeric[] = { "NUM", "INT", "REAL", "DEC", "FLOA", "DOUB", "MONEY" };
    for (const char* n : numeric)
        if (t.contains(QLatin1String(n)))
            return FieldKind::Number;
    if (ok)
        *ok = false;
    return FieldKind::Text;
}

FieldKind FieldKinds::infer(const kdb::Dataset& ds, int column)
{
    for (int r = 0; r < ds.rowCount(); ++r) {
        const QVariant v = ds.value(r, column);
        if (v.isNull())
            continue;
        if (DisplayFormat::isIsoDate(v))
            return FieldKind::Date;
        if (v.typeId() == QMetaType::QString || v.typeId() == QMetaType::QByteArray)
            return FieldKind::Text;
        return FieldKind::Number;
    }
    return FieldKind::Text;
}

QVector<FieldKind> FieldKinds::probe(kdb::Dataset& ds)
{
    const QStringList& names = ds.fieldNames();
    QVector<FieldKind> kinds(names.size(), FieldKind::Text);
    QStringList declared;
    try {
        // The newline before ")" ends a trailing "--" comment of the caller's SQL.
        kdb::Query q(ds.connection(),
            QStringLiteral("SELECT * FROM (\n") + ds.sql() + QStringLiteral("\n) WHERE 1 = 0"));
        q.setParams(ds.params());
        q.open();
        for (int i = 0; i < q.fieldCount(); ++i)
            declared << q.declaredType(i);
    } catch (const kdb::DbError&) {
        declared.clear();
    }
    for (int i = 0; i < names.size(); ++i) {
        bool ok = false;
        const FieldKind k = fromDeclared(declared.value(i), &ok);
        kinds[i] = ok ? k : infer(ds, i);
    }
    return kinds;
}

} // namespace widgets
