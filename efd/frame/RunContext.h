#pragma once
// What one EFD run carries from step to step: the connection, the writer, the
// scratch set, the run's bound parameters and one prepared query per register.
#include "EfdWriter.h"
#include "RegisterDef.h"
#include "ScratchSet.h"

#include <db/Connection.h>
#include <db/Query.h>

#include <QHash>
#include <QString>
#include <QVariant>

#include <memory>

namespace efd {

class RunContext {
public:
    RunContext(kdb::Connection& db, EfdWriter& writer, ScratchSet& scratch);

    kdb::Connection& db() { return db_; }
    EfdWriter& writer() { return writer_; }
    ScratchSet& scratch() { return scratch_; }

    // Parameters every register query is bound with by name (CODIGO_EMPRESA,
    // DATA_INICIAL, ...); a query takes those it names.
    void setParam(const QString& name, const QVariant& value);
    const kdb::Params& params() const { return params_; }
    // Sets the run's parameters on q (one of this context's queries), unless
    // q already has them as they stand.
    void bindParams(kdb::Query& q);

    // The register's query, prepared once per run and re-bound on each open.
    kdb::Query& query(const RegisterDef& def);
    kdb::Query& query(const QString& name, const QString& resource);

private:
    kdb::Connection& db_;
    EfdWriter& writer_;
    ScratchSet& scratch_;
    kdb::Params params_;
    quint64 paramsVersion_ = 1; // changes with every setParam
    QHash<QString, std::shared_ptr<kdb::Query>> queries_;
    QHash<const kdb::Query*, quint64> boundVersion_;
};

// Reads a query file from the resources; throws when it is missing.
QString loadSql(const QString& resource);

} // namespace efd
