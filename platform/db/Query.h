#pragma once
// A named query: SQL text, parameters by name, a cursor walked row by row.
// The statement is prepared once and re-bound on each open until its text changes.
// One statement per text: anything but blanks, ";" and comments after it throws DbError.
#include "Connection.h"
#include "Value.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <string_view>
#include <vector>

struct sqlite3_stmt;
struct sqlite3_mutex;
struct sqlite3_value;

namespace kdb {

class Query {
public:
    explicit Query(Connection& connection, const QString& sql = {});
    ~Query();
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;

    // Throws DbError when the connection was destroyed before the query.
    Connection& connection() const;

    void setSql(const QString& sql);
    const QString& sql() const { return sql_; }

    // Parameter values stay set across opens and SQL changes.
    void setParam(const QString& name, const QVariant& value);
    QVariant param(const QString& name) const;
    void clearParams() { params_.clear(); }
    const Params& params() const { return params_; }
    void setParams(const Params& p);

    // Runs the statement and stands on its first row (eof when none).
    void open();
    void close();
    // Finalizes the prepared statement (the connection drops its handle or goes away).
    void release();
    bool isOpen() const { return open_; }
    bool eof() const { return eof_; }
    void next();
    // Runs the statement to its end (DML); returns the rows changed.
    int execSql();

    int fieldCount() const;
    QString fieldName(int i) const;
    QStringList fieldNames() const;
    int fieldIndex(const QString& name) const; // -1 when absent (case-insensitive)
    // The same for a column the caller cannot do without: throws DbError when absent, as field() does.
    int requiredFieldIndex(const QString& name) const;
    QVariant value(int i) const;
    // The current row's column as SQLite holds it, without a QVariant: its
    // SQLite type (SQLITE_INTEGER ... SQLITE_NULL), and its text in UTF-8
    // (valid until the next step), its double or its integer.
    int columnType(int i) const;
    std::string_view columnUtf8(int i) const;
    double columnDouble(int i) const;
    qint64 columnInt(int i) const;
    // The same read at once, for a row read column by column on the
    // connection's thread: one call into SQLite per column and row (a column
    // read again on the same row is given as it was read).
    struct Column {
        int type = 5;          // SQLITE_NULL
        std::string_view text; // SQLITE_TEXT and SQLITE_BLOB: valid until the next step
        double number = 0;     // SQLITE_FLOAT, or SQLITE_INTEGER as a double
        qint64 integer = 0;    // SQLITE_INTEGER
    };
    Column column(int i) const
    {
        if (i >= 0 && std::size_t(i) < read_.size() && read_[std::size_t(i)].row == row_)
            return read_[std::size_t(i)].column;
        return readColumn(i);
    }
    // Holds the connection's mutex while the current row is read column by
    // column (the column calls then take it again without waiting); not
    // taken where the row's first value gives the others.
    class RowHold {
    public:
        explicit RowHold(const Query& q);
        ~RowHold();
        RowHold(const RowHold&) = delete;
        RowHold& operator=(const RowHold&) = delete;

    private:
        sqlite3_mutex* mutex_;
    };
    // The current row's column by name; throws DbError when there is no such column.
    Field field(const QString& name) const;
    Field operator[](const QString& name) const { return field(name); }
    // The declared type of a column ("DATE", "NUMBER", ...), empty for expressions.
    QString declaredType(int i) const;

    // Binds one value to a prepared statement parameter (shared with Dataset).
    static void bindValue(sqlite3_stmt* stmt, int index, const QVariant& v);
    static QVariant columnValue(sqlite3_stmt* stmt, int i);

    // Called by Connection when it is destroyed before its queries.
    void orphan();

private:
    void prepare();
    void bindAll();
    void step();
    Column readColumn(int i) const;
    sqlite3_value* rowValue(int i) const;
    void newRow() { ++row_; }

    Connection* conn_;
    QString sql_;
    Params params_;
    sqlite3_stmt* stmt_ = nullptr;
    sqlite3* stmtDb_ = nullptr;
    QString preparedSql_;
    QStringList columnNames_;
    QHash<QString, int> columnIndex_; // the names as the query spells them (the first of twins)
    QStringList paramNames_;          // upper case, without the ':', by position
    bool utf8Text_ = false;           // the database stores text as UTF-8
    // The columns read on the current row: an entry counts while its row is row_.
    struct ReadColumn {
        Column column;
        quint64 row = 0;
    };
    mutable std::vector<ReadColumn> read_;
    quint64 row_ = 1;
    // A row's values stand side by side in the statement's memory: once that
    // is seen on the statement's first row read, the row's first value gives
    // the others (one call into SQLite, and one take of the mutex, per row).
    enum class RowLayout { Unknown, Contiguous, ByColumn };
    mutable RowLayout rowLayout_ = RowLayout::Unknown;
    mutable std::ptrdiff_t valueStride_ = 0;
    mutable const char* rowBase_ = nullptr;
    mutable quint64 rowBaseRow_ = 0;
    bool open_ = false;
    bool eof_ = true;
};

} // namespace kdb
