#pragma once
// What one EFD run carries from step to step: the connection, the writer, the
// scratch set, the layout being written, the run's bound parameters, one
// prepared query per register and the state its steps share.
#include "EfdWriter.h"
#include "LayoutDef.h"
#include "RegisterDef.h"
#include "ScratchSet.h"

#include <db/Connection.h>
#include <db/Query.h>

#include <QHash>
#include <QString>
#include <QVariant>

#include <memory>
#include <vector>

namespace efd {

class RunContext {
public:
    // layout: the layout being written (its field table and query folders);
    // it must outlive the context.
    RunContext(kdb::Connection& db, EfdWriter& writer, ScratchSet& scratch, LayoutDef& layout);

    kdb::Connection& db() { return db_; }
    EfdWriter& writer() { return writer_; }
    ScratchSet& scratch() { return scratch_; }
    LayoutDef& layout() { return layout_; }
    // The register's field table; throws when it has none.
    const RegisterFields& fields(const QString& reg) const { return layout_.fields.at(reg); }

    // Parameters every register query is bound with by name (CODIGO_EMPRESA,
    // DATA_INICIAL, ...); a query takes those it names.
    void setParam(const QString& name, const QVariant& value);
    const kdb::Params& params() const { return params_; }
    // Sets the run's parameters on q (one of this context's queries), unless
    // q already has them as they stand.
    void bindParams(kdb::Query& q);

    // The register's query, prepared once per run and re-bound on each open:
    // kept under the register's code, and under its code and query when the
    // register reads another query than Q_Registro<code>.
    kdb::Query& query(const RegisterDef& def);
    // A query by name: `query` is a component of the layout's folders or a
    // path (LayoutDef::querySql).
    kdb::Query& query(const QString& name, const QString& query);

    // A temporary table of the run (created when missing, with `columns`)
    // emptied and filled by the layout's `query`, bound with the run's
    // parameters; returns the rows it inserted.
    int fillTable(const QString& table, const QString& columns, const QString& query);

    // State the steps of one run share, one object per type, made on first use.
    template <class T>
    T& state()
    {
        // Each type has its own place in the list, numbered on its first use.
        static const std::size_t place = nextStatePlace();
        if (place >= state_.size())
            state_.resize(place + 1);
        auto& slot = state_[place];
        if (!slot)
            slot = std::make_shared<T>();
        return *static_cast<T*>(slot.get());
    }

private:
    static std::size_t nextStatePlace();

    kdb::Connection& db_;
    EfdWriter& writer_;
    ScratchSet& scratch_;
    LayoutDef& layout_;
    kdb::Params params_;
    quint64 paramsVersion_ = 1; // changes with every setParam
    QHash<QString, std::shared_ptr<kdb::Query>> queries_;
    QHash<const kdb::Query*, quint64> boundVersion_;
    std::vector<std::shared_ptr<void>> state_; // by the type's place
};

// Reads a query file from the resources or the disk; throws when it is missing.
QString loadSql(const QString& path);

} // namespace efd
