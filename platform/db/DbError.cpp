#include "DbError.h"

namespace kdb {

DbError::DbError(const QString& databaseText, const QString& sql, std::source_location where)
    : std::runtime_error(databaseText.toStdString())
    , text_(databaseText)
    , sql_(sql)
    , where_(where)
{
}

} // namespace kdb
