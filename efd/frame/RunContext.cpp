#include "RunContext.h"

#include "EfdError.h"

#include <db/SqlSections.h>

#include <QFile>
#include <QRegularExpression>

namespace efd {

QString loadSql(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw EfdError(QStringLiteral("Consulta não encontrada: ") + path);
    return QString::fromUtf8(f.readAll());
}

QString layoutSql(const LayoutDef& layout, const QString& query)
{
    const qsizetype hash = query.indexOf(u'#');
    if (hash < 0)
        return layout.querySql(query);
    const QString file = query.left(hash);
    const QString section = query.mid(hash + 1);
    QString sql = layout.querySql(file);
    // Every tag of the file, live (/*TAG(I)*/) or removed (/*TAG(R)).
    static const QRegularExpression marker(QStringLiteral(R"(/\*([A-Za-z0-9_-]+)\((?:I|R)\))"));
    QStringList tags;
    for (auto it = marker.globalMatch(sql); it.hasNext();) {
        const QString tag = it.next().captured(1);
        if (!tags.contains(tag))
            tags << tag;
    }
    if (!tags.contains(section))
        throw EfdError(QStringLiteral("Consulta %1: seção %2 não encontrada.").arg(file, section));
    try {
        for (const QString& tag : tags)
            sql = kdb::alternaHintsSQL(sql, {tag}, tag == section);
    } catch (const kdb::SqlSectionError& e) {
        throw EfdError(QStringLiteral("Consulta %1: %2").arg(file, QString::fromStdString(e.what())));
    }
    return sql;
}

RunContext::RunContext(kdb::Connection& db, EfdWriter& writer, ScratchSet& scratch, LayoutDef& layout)
    : db_(db)
    , writer_(writer)
    , scratch_(scratch)
    , layout_(layout)
{
}

void RunContext::setParam(const QString& name, const QVariant& value)
{
    params_.insert(name.toUpper(), value);
    ++paramsVersion_;
}

void RunContext::bindParams(kdb::Query& q)
{
    quint64& bound = boundVersion_[&q];
    if (bound == paramsVersion_)
        return;
    q.setParams(params_);
    bound = paramsVersion_;
}

kdb::Query& RunContext::query(const RegisterDef& def)
{
    // A register read from a query other than its own Q_Registro<code> (K235
    // from four queries) is kept under its code and that query.
    if (def.query.isEmpty() || def.query == QStringLiteral("Q_Registro") + def.code)
        return query(def.code, def.query);
    return query(def.code + u'|' + def.query, def.query);
}

kdb::Query& RunContext::query(const QString& name, const QString& query)
{
    auto it = queries_.find(name);
    if (it == queries_.end())
        it = queries_.insert(name, std::make_shared<kdb::Query>(db_, layoutSql(layout_, query)));
    return **it;
}

int RunContext::fillTable(const QString& table, const QString& columns, const QString& query)
{
    db_.execute(QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS %1 (%2)").arg(table, columns));
    db_.execute(QStringLiteral("DELETE FROM %1").arg(table));
    kdb::Query& fill = this->query(query, query);
    bindParams(fill);
    return fill.execSql();
}

} // namespace efd
