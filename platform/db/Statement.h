#pragma once
// A statement of the connection prepared once and bound by position (?1,
// ?2 ...), for a statement run once per row of a loop (a staged table's
// insert, a value computed by SQLite): no names looked up, no QVariant. It
// works on the handle the connection held when it was made and is meant to
// live within one pass.
#include "Connection.h"
#include "Query.h"
#include "SqlValue.h"

#include <string_view>

struct sqlite3_stmt;

namespace kdb {

class Statement {
public:
    // The SQL's ERP names are rewritten as a query's are. Throws DbError.
    Statement(Connection& connection, const QString& sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    void bindNull(int i);
    void bind(int i, qint64 v);
    void bind(int i, double v);
    void bindText(int i, std::string_view utf8);
    // A text that stays as it is until the statement has run: not copied.
    void bindStaticText(int i, std::string_view utf8);
    void bind(int i, const QString& v);
    void bind(int i, const SqlNumber& v);
    void bind(int i, const SqlValue& v);
    void bind(int i, const Query::Column& v);
    // A value as a query's named parameter binds it.
    void bind(int i, const QVariant& v);

    // Runs it to its end and resets it (the bindings stay); returns the rows changed.
    int execute();
    // Steps it: true on a row, whose columns column() reads; false at its end
    // (reset, the bindings kept).
    bool step();
    // A column of the current row, valid until the next step.
    Query::Column column(int i) const;
    void reset();
    // The position of the parameter ":name" (case as written); throws
    // DbError when the statement has none of that name.
    int parameterIndex(const QString& name) const;
    // The highest parameter's number, and the result's columns.
    int parameterCount() const;
    int columnCount() const;

private:
    [[noreturn]] void raise();

    sqlite3* db_ = nullptr;
    sqlite3_stmt* stmt_ = nullptr;
};

} // namespace kdb
