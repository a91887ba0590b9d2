/*
 * Keeps one run's parameters and prepared queries. Each setParam raises a version number, and
 * bindParams hands the parameters to a query only when the version recorded for it is out of date.
 * Queries are prepared on first request and kept as long as the context, so their addresses can
 * serve as keys of that version map.
 */
#include "RunContext.h"

#include "EfdError.h"

#include <QFile>

#include <atomic>

namespace efd {

QString loadSql(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw EfdError(QStringLiteral("Consulta não encontrada: ") + path);
    return QString::fromUtf8(f.readAll());
}

RunContext::RunContext(kdb::Connection& db, EfdWriter& writer, ScratchSet& scratch, LayoutDef& layout)
    : db_(db)
    , writer_(writer)
    , scratch_(scratch)
    , layout_(layout)
{
    layout_.markFieldRules();
}

void RunContext::setParam(const QString& name, const QVariant& value)
{
    params_.insert(name.toUpper(), value);
    ++paramsVersion_;
}

void RunContext::bindParams(kdb::Query& q)
{
    // A query seen for the first time gets 0 here, while paramsVersion_ starts at 1, so its first
    // bind is never skipped.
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
    const QLatin1StringView own("Q_Registro");
    if (def.query.isEmpty()
        || (def.query.size() == own.size() + def.code.size() && def.query.startsWith(own)
            && QStringView(def.query).sliced(own.size()) == def.code))
        return query(def.code, def.query);
    return query(def.code + u'|' + def.query, def.query);
}

kdb::Query& RunContext::query(const QString& name, const QString& query)
{
    // Only the name is looked up: a later call with the same name and another query gets the
    // statement prepared first.
    if (const auto it = queries_.constFind(name); it != queries_.cend())
        return **it;
    return **queries_.insert(name, std::make_shared<kdb::Query>(db_, layout_.querySql(query)));
}

int RunContext::fillTable(const QString& table, const QString& columns, const QString& query)
{
    db_.execute(QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS %1 (%2)").arg(table, columns));
    db_.execute(QStringLiteral("DELETE FROM %1").arg(table));
    kdb::Query& fill = this->query(query, query);
    bindParams(fill);
    return fill.execSql();
}

std::size_t RunContext::nextStatePlace()
{
    // One counter serves every context in the process; being atomic, it gives types first used on
    // different threads distinct places.
    static std::atomic<std::size_t> places{0};
    return places++;
}

} // namespace efd
