#include "Connection.h"

#include "Query.h"
#include "SqlRewriter.h"

#include <textfile/FilesInUse.h>

#include <sqlite3.h>

namespace kdb {

namespace {

// The files of every database the handle has open, with the files SQLite keeps beside each.
QStringList openFiles(sqlite3* db)
{
    QStringList files;
    if (!db)
        return files;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA database_list", -1, &st, nullptr) != SQLITE_OK) {
        sqlite3_finalize(st);
        return files;
    }
    while (sqlite3_step(st) == SQLITE_ROW) {
        const auto* file = reinterpret_cast<const char*>(sqlite3_column_text(st, 2));
        if (!file || !*file)
            continue; // in memory or a temporary database
        const QString f = QString::fromUtf8(file);
        files << f << f + QStringLiteral("-wal") << f + QStringLiteral("-shm") << f + QStringLiteral("-journal");
    }
    sqlite3_finalize(st);
    return files;
}

} // namespace

Connection::~Connection()
{
    textfile::unregisterFilesInUse(this);
    // Queries that outlive the connection keep no pointer to it.
    const auto open = queries_;
    for (Query* q : open)
        q->orphan();
    queries_.clear();
    if (owned_ && db_)
        sqlite3_close_v2(db_);
}

void Connection::adopt(sqlite3* handle)
{
    dropHandle();
    db_ = handle;
    owned_ = false;
    guardFiles();
}

// No file written by the process may replace the databases this connection has open.
void Connection::guardFiles()
{
    textfile::registerFilesInUse(this, [this] { return openFiles(db_); });
}

void Connection::dropHandle()
{
    // Finalized, not only reset: a statement left on the handle keeps it from closing.
    const auto open = queries_;
    for (Query* q : open)
        q->release();
    if (owned_ && db_)
        sqlite3_close_v2(db_);
    db_ = nullptr;
    owned_ = false;
    catalogueHandle_ = nullptr;
}

sqlite3* Connection::handle()
{
    if (db_)
        return db_;
    if (!login_)
        throw DbError(QStringLiteral("Conexão com o banco de dados não disponível."));
    sqlite3* h = login_(*this);
    if (!h)
        throw DbError(QStringLiteral("Não foi possível conectar ao banco de dados."));
    db_ = h;
    owned_ = true;
    guardFiles();
    if (afterConnect_) {
        try {
            afterConnect_(*this);
        } catch (...) {
            dropHandle();
            throw;
        }
    }
    return db_;
}

QString Connection::param(const QString& name) const
{
    for (const QString& line : params_) {
        const qsizetype eq = line.indexOf(u'=');
        if (eq < 0)
            continue;
        if (line.left(eq).trimmed().compare(name, Qt::CaseInsensitive) == 0)
            return line.mid(eq + 1);
    }
    return {};
}

void Connection::closeDatasets()
{
    const auto open = queries_;
    for (Query* q : open)
        q->close();
}

bool Connection::refreshCatalogue(bool force)
{
    sqlite3* h = handle();
    int version = -1;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(h, "PRAGMA schema_version", -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
        version = sqlite3_column_int(st, 0);
    sqlite3_finalize(st);
    if (!force && h == catalogueHandle_ && version == catalogueVersion_)
        return false;
    relations_.clear();
    functions_.clear();
    auto load = [&](const char* sql, QSet<QString>& into) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(h, sql, -1, &s, nullptr) != SQLITE_OK) {
            sqlite3_finalize(s);
            return;
        }
        while (sqlite3_step(s) == SQLITE_ROW) {
            const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
            if (t)
                into.insert(QString::fromUtf8(t).toUpper());
        }
        sqlite3_finalize(s);
    };
    load("SELECT name FROM sqlite_schema WHERE name LIKE '%.%' UNION SELECT name FROM sqlite_temp_schema WHERE name LIKE '%.%'", relations_);
    load("SELECT name FROM pragma_function_list WHERE name LIKE '%.%'", functions_);
    catalogueHandle_ = h;
    catalogueVersion_ = version;
    return true;
}

QString Connection::rewrite(const QString& sql)
{
    const bool fresh = refreshCatalogue(false);
    auto lookup = [this](const QString& name) {
        if (relations_.contains(name))
            return SqlRewriter::Kind::Relation;
        if (functions_.contains(name))
            return SqlRewriter::Kind::Function;
        return SqlRewriter::Kind::None;
    };
    bool missed = false;
    const QString out = SqlRewriter::rewrite(sql, lookup, &missed);
    // The schema version does not move for functions registered later or for
    // TEMP tables; an unknown name reloads the catalogue once.
    if (!missed || fresh)
        return out;
    refreshCatalogue(true);
    return SqlRewriter::rewrite(sql, lookup);
}

bool Connection::inTransaction()
{
    return sqlite3_get_autocommit(handle()) == 0;
}

void Connection::startTransaction()
{
    if (sqlite3_exec(handle(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
        raise(QStringLiteral("BEGIN"));
}

bool Connection::holdsWriteLock()
{
    return sqlite3_txn_state(handle(), "main") == SQLITE_TXN_WRITE;
}

void Connection::takeWriteLock()
{
    if (!inTransaction() || holdsWriteLock())
        return;
    // SQLite has no statement that only takes the lock: writing the header's
    // user version back unchanged does, and changes nothing else.
    sqlite3_stmt* st = nullptr;
    int version = 0;
    if (sqlite3_prepare_v2(db_, "PRAGMA main.user_version", -1, &st, nullptr) == SQLITE_OK
        && sqlite3_step(st) == SQLITE_ROW)
        version = sqlite3_column_int(st, 0);
    sqlite3_finalize(st);
    const QByteArray sql = "PRAGMA main.user_version = " + QByteArray::number(version);
    if (sqlite3_exec(db_, sql.constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
        raise(QStringLiteral("BEGIN"));
}

void Connection::commit()
{
    if (!inTransaction())
        return;
    if (sqlite3_exec(handle(), "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
        raise(QStringLiteral("COMMIT"));
}

void Connection::rollback()
{
    if (!inTransaction())
        return;
    if (sqlite3_exec(handle(), "ROLLBACK", nullptr, nullptr, nullptr) != SQLITE_OK)
        raise(QStringLiteral("ROLLBACK"));
}

int Connection::execute(const QString& sql, const Params& params)
{
    Query q(*this, sql);
    q.setParams(params);
    return q.execSql();
}

QVariant Connection::selectValue(const QString& sql, const Params& params)
{
    Query q(*this, sql);
    q.setParams(params);
    q.open();
    return q.eof() ? QVariant() : q.value(0);
}

void Connection::raise(const QString& sql)
{
    if (!db_)
        throw DbError(QStringLiteral("sem conexão"), sql);
    throw DbError(sqlite3_errcode(db_), QString::fromUtf8(sqlite3_errmsg(db_)), sql);
}

} // namespace kdb
