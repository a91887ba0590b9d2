#pragma once
// The module's one database connection (named "Data_Base" in the ERP's terms).
//
// It either adopts a handle that its owner keeps (the host's) or, when a
// statement needs it while it holds none, logs in by itself through the login
// handler and runs the after-connect handler on that new connection.
#include "DbError.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

struct sqlite3;

namespace kdb {

class Query;
using Params = QHash<QString, QVariant>; // names without the ':'; matched case-insensitively

class Connection {
public:
    using LoginHandler = std::function<sqlite3*(const Connection&)>;
    using AfterConnect = std::function<void(Connection&)>;

    Connection() = default;
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Works on a handle that stays owned by the caller; no after-connect runs.
    void adopt(sqlite3* handle);
    // Forgets the handle (closing it when the connection opened it itself);
    // the statements of its queries are finalized first.
    void dropHandle();
    bool hasHandle() const { return db_ != nullptr; }
    bool ownsHandle() const { return owned_; }
    // The handle; logs in by itself when none is held. Throws DbError.
    sqlite3* handle();

    void setLoginHandler(LoginHandler h) { login_ = std::move(h); }
    void setAfterConnect(AfterConnect h) { afterConnect_ = std::move(h); }

    // Connection parameters as "NAME=value" lines.
    void setParams(const QStringList& lines) { params_ = lines; }
    const QStringList& params() const { return params_; }
    // The value of a parameter by name (case-insensitive); empty when absent.
    QString param(const QString& name) const;

    // Closes every open query of this connection (their prepared statements).
    void closeDatasets();

    // Rewrites the ERP's dotted names for this database (see SqlRewriter).
    QString rewrite(const QString& sql);

    bool inTransaction();
    // BEGIN IMMEDIATE: the write lock first (see Transaction).
    void startTransaction();
    // Whether this connection's open transaction holds the write lock.
    bool holdsWriteLock();
    // Inside an open transaction: takes the write lock when it is not held
    // yet. Throws DbError (busy()) when another connection holds it or wrote
    // since this transaction's first read.
    void takeWriteLock();
    void commit();
    void rollback();

    // Runs one statement to its end; returns the number of rows changed.
    int execute(const QString& sql, const Params& params = {});
    // First column of the first row, Null when there is no row.
    QVariant selectValue(const QString& sql, const Params& params = {});

    // Called by Query.
    void attach(Query* q) { queries_.insert(q); }
    void detach(Query* q) { queries_.remove(q); }
    [[noreturn]] void raise(const QString& sql = {});

private:
    void guardFiles();
    // Reloads the ERP object names when the schema changed (or when forced); true when reloaded.
    bool refreshCatalogue(bool force);

    sqlite3* db_ = nullptr;
    bool owned_ = false;
    LoginHandler login_;
    AfterConnect afterConnect_;
    QStringList params_;
    QSet<Query*> queries_;
    QSet<QString> relations_;
    QSet<QString> functions_;
    int catalogueVersion_ = -1;
    sqlite3* catalogueHandle_ = nullptr;
};

} // namespace kdb
