#pragma once
// Errors of the data layer: carry the database's own text and where they came from.
#include <QString>

#include <source_location>
#include <stdexcept>

namespace kdb {

class DbError : public std::runtime_error {
public:
    DbError(const QString& databaseText, const QString& sql = {},
            std::source_location where = std::source_location::current());

    // The database's wording, exactly as it gave it.
    const QString& databaseText() const { return text_; }
    // The statement that failed (after name rewriting), may be empty.
    const QString& sql() const { return sql_; }
    const std::source_location& where() const { return where_; }

private:
    QString text_;
    QString sql_;
    std::source_location where_;
};

} // namespace kdb
