#pragma once
// A collection: a family of queries walked like a register family, parent
// rows binding their children, but writing no line and storing no count;
// the rows only feed the scratch set (feeds and onRow hooks). An empty
// family collects nothing.
#include <efd/frame/RegisterDef.h>
#include <efd/frame/RunContext.h>

#include <QList>

namespace efd {

void coletar(QList<RegisterDef> familia, RunContext& ctx);

// The members of a collection whose registers the layout has (a member's
// code less `prefixo` is its register's): a member the layout lacks is left
// out with every member below it, so a removed register collects nothing.
QList<RegisterDef> doLeiaute(QList<RegisterDef> familia, RunContext& ctx, const QString& prefixo = {});

// One query of a collection, named after its component, with what it feeds;
// query: a component of the layout's folders, or a path.
RegisterDef consulta(const QString& component, const QString& query, QList<ScratchFeed> feeds = {});
// A value of each row into a key: a number column, a text column, or both.
ScratchFeed alimenta(int key, const QString& numberColumn, const QString& textColumn = {}, bool skipZero = false);

} // namespace efd
