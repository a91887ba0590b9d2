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
    // An error of the database itself, with SQLite's result code.
    DbError(int code, const QString& databaseText, const QString& sql = {},
            std::source_location where = std::source_location::current());

    // The database's wording, exactly as it gave it.
    const QString& databaseText() const { return text_; }
    // The statement that failed (after name rewriting), may be empty.
    const QString& sql() const { return sql_; }
    const std::source_location& where() const { return where_; }
    // SQLite's primary result code; 0 for errors of this layer.
    int code() const { return code_; }
    // Another connection holds the lock and the wait for it ran out.
    bool busy() const;

private:
    QString text_;
    QString sql_;
    std::source_location where_;
    int code_ = 0;
};

} // namespace kdb
