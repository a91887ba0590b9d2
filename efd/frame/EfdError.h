#pragma once
// Faults of the EFD engine itself, not of the database: a field table, query
// file, patch or family of registers that does not fit together, a query
// without the column of a field. The text names the layout, register, field
// or file; the database's own errors stay kdb::DbError.
#include <QString>

#include <source_location>
#include <stdexcept>

namespace efd {

class EfdError : public std::runtime_error {
public:
    explicit EfdError(const QString& text, const QString& sql = {},
                      std::source_location where = std::source_location::current())
        : std::runtime_error(text.toStdString())
        , text_(text)
        , sql_(sql)
        , where_(where)
    {
    }

    const QString& text() const { return text_; }
    // The statement the fault was found in, may be empty.
    const QString& sql() const { return sql_; }
    const std::source_location& where() const { return where_; }

private:
    QString text_;
    QString sql_;
    std::source_location where_;
};

} // namespace efd
