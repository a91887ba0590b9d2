#pragma once
// Switching the tagged optional sections of a query's SQL on or off:
//   live:    /*TAG(I)*/ ... /*TAG(F)*/
//   removed: /*TAG(R) ... TAG(R)*/   (one comment; every ':' inside doubled)
// Every section of each tag is switched; sections already in the requested form,
// tags the text does not hold and text outside the markers stay as they are.
// The parameter values already set stay set.
#include <QStringList>

namespace kdb {
class Dataset;
class Query;
} // namespace kdb

// Throws kdb::SqlSectionError, leaving the SQL unchanged, when a marker of a
// listed tag has no partner (a fault of the SQL text).
void AlternaHintsSQL(kdb::Query& query, const QStringList& tags, bool on);
void AlternaHintsSQL(kdb::Dataset& dataset, const QStringList& tags, bool on);
