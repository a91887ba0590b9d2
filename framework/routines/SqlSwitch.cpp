#include "SqlSwitch.h"

#include <db/Dataset.h>
#include <db/Query.h>
#include <db/SqlSections.h>

void AlternaHintsSQL(kdb::Query& query, const QStringList& tags, bool on)
{
    query.setSql(kdb::alternaHintsSQL(query.sql(), tags, on));
}

void AlternaHintsSQL(kdb::Dataset& dataset, const QStringList& tags, bool on)
{
    dataset.setSql(kdb::alternaHintsSQL(dataset.sql(), tags, on));
}
