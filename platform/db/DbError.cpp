/*
 * Builds the data layer's exception and tells lock contention apart from other failures.
 */
#include "DbError.h"

#include <sqlite3.h>

namespace kdb {

DbError::DbError(const QString& databaseText, const QString& sql, std::source_location where)
    : std::runtime_error(databaseText.toStdString())
    , text_(databaseText)
    , sql_(sql)
    , where_(where)
{
}

DbError::DbError(int code, const QString& databaseText, const QString& sql, std::source_location where)
    : DbError(databaseText, sql, where)
{
    // Drops the extended part of SQLite's code: 517 (SQLITE_BUSY_SNAPSHOT) becomes 5, SQLITE_BUSY,
    // which busy() knows.
    code_ = code & 0xff;
}

bool DbError::busy() const
{
    return code_ == SQLITE_BUSY || code_ == SQLITE_LOCKED;
}

} // namespace kdb
