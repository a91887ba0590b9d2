/*
 * Runs one SQL statement with named parameters and reads its rows. open() and execSql() both close
 * the cursor, prepare and bind before stepping; open() then stays on the first row for next() to
 * move on, while execSql() runs to the end. Column reads are kept per row under a row number, and
 * raising that number outdates them all without clearing anything. The query owns its statement
 * but only borrows the connection, and either of the two may be destroyed first.
 */
#include "Query.h"

#include <sqlite3.h>

#include <cstring>

namespace kdb {

Query::Query(Connection& connection, const QString& sql)
    : conn_(&connection)
    , sql_(sql)
{
    // Registered so that the connection can call orphan() should it be destroyed first.
    conn_->attach(this);
}

Query::~Query()
{
    // After orphan() the statement is already gone and conn_ is null, so neither step has anything
    // left to do.
    release();
    if (conn_)
        conn_->detach(this);
}

Connection& Query::connection() const
{
    if (!conn_)
        throw DbError(QStringLiteral("Conexão do comando SQL encerrada."), sql_);
    return *conn_;
}

// Keeps the SQL text and the parameters, so a later open() prepares again on the handle the
// connection then has. The pointers are cleared so that a second call, as from the destructor,
// finalizes nothing twice.
void Query::release()
{
    close();
    if (stmt_)
        sqlite3_finalize(stmt_);
    stmt_ = nullptr;
    stmtDb_ = nullptr;
    preparedSql_.clear();
}

void Query::orphan()
{
    // The statement is finalized before the connection is forgotten; from then on connection()
    // throws, and open() and execSql() with it.
    release();
    conn_ = nullptr;
}

void Query::setSql(const QString& sql)
{
    // The same text leaves even an open cursor where it stands. A new text only closes it: the old
    // statement stays until prepare() finds that the texts differ.
    if (sql == sql_)
        return;
    close();
    sql_ = sql;
}

namespace {

// The parameter key of a name: upper case, without the ':'. A name already in
// that form (the usual case) is shared, not copied.
QString paramKey(const QString& name)
{
    bool plain = !name.startsWith(u':');
    for (QChar c : name)
        plain = plain && !c.isLower();
    if (plain)
        return name;
    // ":cod", "Cod" and "COD" all become COD, the form prepare() gives paramNames_, so that
    // bindAll() finds the value.
    QString key = name.toUpper();
    if (key.startsWith(u':'))
        key.remove(0, 1);
    return key;
}

} // namespace

void Query::setParam(const QString& name, const QVariant& value)
{
    params_.insert(paramKey(name), value);
}

QVariant Query::param(const QString& name) const
{
    return params_.value(paramKey(name));
}

// Merges into the values already set: names missing from `p` keep theirs.
void Query::setParams(const Params& p)
{
    for (auto it = p.begin(); it != p.end(); ++it)
        setParam(it.key(), it.value());
}

namespace {

// True when nothing but blanks, semicolons and comments follows a statement.
bool onlyFiller(const char* p)
{
    while (*p) {
        if (*p == ' ' || *p == '\t' || *p == '\r' || *p == '\n' || *p == ';') {
            ++p;
        } else if (p[0] == '-' && p[1] == '-') {
            while (*p && *p != '\n')
                ++p;
        } else if (p[0] == '/' && p[1] == '*') {
            const char* end = std::strstr(p + 2, "*/");
            // SQLite accepts a block comment left open at the end of the text, so this is filler
            // too.
            if (!end)
                return true;
            p = end + 2;
        } else {
            return false;
        }
    }
    return true;
}

} // namespace

// Leaves stmt_ reset and without bindings, either by reusing it or by compiling the rewritten text
// and rebuilding what depends on it: column names, read cache and parameter names. A text that
// does not compile, is empty or holds two statements leaves stmt_ null.
void Query::prepare()
{
    Connection& c = connection();
    sqlite3* h = c.handle();
    // A statement belongs to the handle that compiled it, so the same text on another handle is
    // compiled again. Comparing the data pointers first spares comparing the characters when both
    // strings share them.
    if (stmt_ && stmtDb_ == h && (preparedSql_.constData() == sql_.constData() || preparedSql_ == sql_)) {
        sqlite3_reset(stmt_);
        // sqlite3_reset keeps the bindings, so they are cleared separately.
        sqlite3_clear_bindings(stmt_);
        return;
    }
    if (stmt_) {
        sqlite3_finalize(stmt_);
        stmt_ = nullptr;
    }
    preparedSql_.clear();
    const QString rewritten = c.rewrite(sql_);
    const QByteArray utf8 = rewritten.toUtf8();
    const char* tail = nullptr;
    // The length counts the closing NUL, which spares SQLite a copy of the text.
    if (sqlite3_prepare_v2(h, utf8.constData(), int(utf8.size()) + 1, &stmt_, &tail) != SQLITE_OK) {
        sqlite3_finalize(stmt_);
        stmt_ = nullptr;
        c.raise(rewritten);
    }
    // For a text of blanks or comments alone SQLite reports success but gives no statement.
    if (!stmt_)
        throw DbError(QStringLiteral("Comando SQL vazio."), sql_);
    // SQLite prepares the first statement only; a second one would be dropped silently.
    if (tail && !onlyFiller(tail)) {
        sqlite3_finalize(stmt_);
        stmt_ = nullptr;
        throw DbError(QStringLiteral("O texto contém mais de um comando SQL."), rewritten);
    }
    stmtDb_ = h;
    preparedSql_ = sql_;
    // The distance between values was measured on the old statement, so it must be found again.
    rowLayout_ = RowLayout::Unknown;
    columnNames_.clear();
    columnIndex_.clear();
    const int n = sqlite3_column_count(stmt_);
    // The entries start at row 0 while row_ starts at 1 and only grows, so none of them passes for
    // already read.
    read_.assign(std::size_t(n), {});
    newRow();
    for (int i = 0; i < n; ++i) {
        columnNames_ << QString::fromUtf8(sqlite3_column_name(stmt_, i));
        if (!columnIndex_.contains(columnNames_.back())) // twins: the first
            columnIndex_.insert(columnNames_.back(), i);
    }
    // Text stored as UTF-8 can be read as it stands (see columnUtf8).
    utf8Text_ = false;
    sqlite3_stmt* enc = nullptr;
    if (sqlite3_prepare_v2(h, "PRAGMA encoding", -1, &enc, nullptr) == SQLITE_OK && sqlite3_step(enc) == SQLITE_ROW)
        utf8Text_ = std::strcmp(reinterpret_cast<const char*>(sqlite3_column_text(enc, 0)), "UTF-8") == 0;
    sqlite3_finalize(enc);
    paramNames_.clear();
    const int p = sqlite3_bind_parameter_count(stmt_);
    for (int i = 1; i <= p; ++i) {
        const char* raw = sqlite3_bind_parameter_name(stmt_, i);
        // Skips the marker character. A bare "?" has no name and is kept as an empty entry, which
        // holds its position and makes bindAll() throw.
        paramNames_ << (raw ? QString::fromUtf8(raw + 1).toUpper() : QString());
    }
}

void Query::bindValue(sqlite3_stmt* stmt, int index, const QVariant& v)
{
    if (v.isNull() || !v.isValid()) {
        sqlite3_bind_null(stmt, index);
        return;
    }
    switch (v.typeId()) {
    case QMetaType::Bool:
        sqlite3_bind_int(stmt, index, v.toBool() ? 1 : 0);
        return;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        sqlite3_bind_int64(stmt, index, v.toLongLong());
        return;
    case QMetaType::Double:
    case QMetaType::Float:
        sqlite3_bind_double(stmt, index, v.toDouble());
        return;
    case QMetaType::QDate: {
        const QByteArray t = isoDate(v.toDate()).toUtf8();
        // SQLITE_TRANSIENT makes SQLite copy the bytes: `t` is gone when this block ends, before
        // the statement is stepped.
        sqlite3_bind_text(stmt, index, t.constData(), int(t.size()), SQLITE_TRANSIENT);
        return;
    }
    case QMetaType::QDateTime: {
        const QByteArray t = isoDateTime(v.toDateTime()).toUtf8();
        sqlite3_bind_text(stmt, index, t.constData(), int(t.size()), SQLITE_TRANSIENT);
        return;
    }
    case QMetaType::QByteArray: {
        const QByteArray b = v.toByteArray();
        sqlite3_bind_blob(stmt, index, b.constData(), int(b.size()), SQLITE_TRANSIENT);
        return;
    }
    // Any other type goes in as its string form.
    default: {
        const QByteArray t = v.toString().toUtf8();
        sqlite3_bind_text(stmt, index, t.constData(), int(t.size()), SQLITE_TRANSIENT);
        return;
    }
    }
}

// Every parameter of the statement needs a value, be it a null one. Values that the statement does
// not name are ignored, so one set can serve several texts.
void Query::bindAll()
{
    for (int i = 1; i <= paramNames_.size(); ++i) {
        const QString& name = paramNames_[i - 1];
        if (name.isEmpty())
            throw DbError(QStringLiteral("Parâmetro sem nome no comando SQL."), sql_);
        auto it = params_.constFind(name);
        if (it == params_.constEnd())
            throw DbError(QStringLiteral("Parâmetro sem valor: ") + name, sql_);
        bindValue(stmt_, i, it.value());
    }
}

QVariant Query::columnValue(sqlite3_stmt* stmt, int i)
{
    // The type is asked before any read, because a read in another type may convert the value.
    switch (sqlite3_column_type(stmt, i)) {
    case SQLITE_INTEGER:
        return QVariant(static_cast<qlonglong>(sqlite3_column_int64(stmt, i)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(stmt, i));
    case SQLITE_TEXT:
        return QVariant(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, i)),
                                          sqlite3_column_bytes(stmt, i)));
    case SQLITE_BLOB:
        return QVariant(
            QByteArray(static_cast<const char*>(sqlite3_column_blob(stmt, i)), sqlite3_column_bytes(stmt, i)));
    default:
        return QVariant();
    }
}

void Query::step()
{
    // Raised before stepping, since the step ends the life of the texts handed out for the old
    // row.
    newRow();
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) {
        eof_ = false;
        return;
    }
    eof_ = true;
    if (rc != SQLITE_DONE) {
        // Text and code are copied before the reset, as later calls on the handle may replace
        // them.
        const QString text = QString::fromUtf8(sqlite3_errmsg(stmtDb_));
        const int code = sqlite3_errcode(stmtDb_);
        sqlite3_reset(stmt_);
        open_ = false;
        throw DbError(code, text, sql_);
    }
}

void Query::open()
{
    close();
    prepare();
    bindAll();
    // Set before step(), which clears it again on failure. A result without rows leaves the query
    // open and at eof.
    open_ = true;
    step();
}

void Query::close()
{
    newRow();
    if (stmt_ && open_)
        sqlite3_reset(stmt_);
    open_ = false;
    eof_ = true;
}

void Query::next()
{
    // Stepping a finished statement again would start it over from its first row.
    if (!open_ || eof_)
        return;
    step();
}

int Query::execSql()
{
    close();
    prepare();
    bindAll();
    open_ = true;
    int rc;
    // Rows, such as those of a RETURNING clause, are passed over; the statement has done all its
    // work only at SQLITE_DONE.
    while ((rc = sqlite3_step(stmt_)) == SQLITE_ROW) {
    }
    open_ = false;
    eof_ = true;
    if (rc != SQLITE_DONE) {
        const QString text = QString::fromUtf8(sqlite3_errmsg(stmtDb_));
        const int code = sqlite3_errcode(stmtDb_);
        sqlite3_reset(stmt_);
        throw DbError(code, text, sql_);
    }
    // SQLite counts the latest INSERT, UPDATE or DELETE of the connection, so the result has
    // meaning only after one of these.
    const int changes = sqlite3_changes(stmtDb_);
    sqlite3_reset(stmt_);
    return changes;
}

int Query::fieldCount() const
{
    return int(columnNames_.size());
}

QString Query::fieldName(int i) const
{
    return columnNames_.value(i);
}

QStringList Query::fieldNames() const
{
    return columnNames_;
}

int Query::fieldIndex(const QString& name) const
{
    // Names are nearly always asked as the query spells them.
    const auto it = columnIndex_.constFind(name);
    if (it != columnIndex_.constEnd())
        return it.value();
    // Slower pass for another spelling, such as "nome" for a column NOME; the first match wins.
    for (int i = 0; i < columnNames_.size(); ++i)
        if (columnNames_[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QVariant Query::value(int i) const
{
    if (!open_ || eof_ || i < 0 || i >= columnNames_.size())
        return QVariant();
    // Reading a text as such may move it: the column is read again afterwards.
    read_[std::size_t(i)].row = 0;
    return columnValue(stmt_, i);
}

int Query::columnType(int i) const
{
    if (!open_ || eof_ || i < 0 || i >= columnNames_.size())
        return SQLITE_NULL;
    return sqlite3_column_type(stmt_, i);
}

std::string_view Query::columnUtf8(int i) const
{
    const Column c = column(i);
    // A closed cursor or an index out of range comes back as SQLITE_NULL with an empty text, and
    // so returns here.
    if (c.type != SQLITE_INTEGER && c.type != SQLITE_FLOAT)
        return c.text;
    // A number as SQLite writes it.
    const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, i));
    return t ? std::string_view(t, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, i))) : std::string_view();
}

double Query::columnDouble(int i) const
{
    const Column c = column(i);
    if (c.type == SQLITE_INTEGER || c.type == SQLITE_FLOAT)
        return c.number;
    // Texts and blobs are left to SQLite's own conversion, which takes the leading number:
    // '12.5kg' gives 12.5.
    return c.type == SQLITE_NULL ? 0.0 : sqlite3_column_double(stmt_, i);
}

qint64 Query::columnInt(int i) const
{
    const Column c = column(i);
    if (c.type == SQLITE_INTEGER)
        return c.integer;
    // A real is cut towards zero, 3.9 giving 3, and a text gives its leading integer.
    return c.type == SQLITE_NULL ? 0 : sqlite3_column_int64(stmt_, i);
}

// The path of column() for a column not yet read on this row; the result is stored for the next
// call.
Query::Column Query::readColumn(int i) const
{
    Column c;
    if (!open_ || eof_ || i < 0 || i >= columnNames_.size())
        return c;
    // The row's own value: reading it takes no mutex (sqlite3_column_* take
    // the connection's for every call), which is safe as long as no other
    // thread steps this statement meanwhile.
    sqlite3_value* v = rowLayout_ == RowLayout::Contiguous && rowBaseRow_ == row_
                         ? reinterpret_cast<sqlite3_value*>(const_cast<char*>(rowBase_ + i * valueStride_))
                         : rowValue(i);
    c.type = sqlite3_value_type(v);
    switch (c.type) {
    case SQLITE_INTEGER:
        c.integer = sqlite3_value_int64(v);
        c.number = double(c.integer);
        break;
    case SQLITE_FLOAT:
        c.number = sqlite3_value_double(v);
        break;
    case SQLITE_TEXT:
    case SQLITE_BLOB: {
        // A UTF-8 database's text as it stands: sqlite3_value_text would copy
        // a value read from a page just to end it with a NUL.
        const auto* t = utf8Text_ || c.type == SQLITE_BLOB ? static_cast<const char*>(sqlite3_value_blob(v))
                                                           : reinterpret_cast<const char*>(sqlite3_value_text(v));
        if (t)
            c.text = std::string_view(t, static_cast<std::size_t>(sqlite3_value_bytes(v)));
        break;
    }
    default:
        break;
    }
    // Stamped with the current row, so it answers column() until newRow() or until value() resets
    // the stamp.
    if (std::size_t(i) < read_.size())
        read_[std::size_t(i)] = {c, row_};
    return c;
}

sqlite3_value* Query::rowValue(int i) const
{
    if (rowLayout_ == RowLayout::Unknown) {
        // Every column's value where the first one and the distance between
        // the first two say (SQLite hands a row out as an array of values).
        const int n = int(columnNames_.size());
        // Stands unless the check below succeeds; with a single column there is no distance to
        // measure.
        rowLayout_ = RowLayout::ByColumn;
        if (n >= 2) {
            const auto* first = reinterpret_cast<const char*>(sqlite3_column_value(stmt_, 0));
            const std::ptrdiff_t stride = reinterpret_cast<const char*>(sqlite3_column_value(stmt_, 1)) - first;
            bool contiguous = stride > 0;
            // With values at 1000, 1056 and 1112 the stride is 56 and column 2 is expected at 1000
            // + 2 * 56 = 1112. One value off its place sends every read back to SQLite's own call.
            for (int k = 2; k < n && contiguous; ++k)
                contiguous = reinterpret_cast<const char*>(sqlite3_column_value(stmt_, k)) == first + k * stride;
            if (contiguous) {
                rowLayout_ = RowLayout::Contiguous;
                valueStride_ = stride;
            }
        }
    }
    if (rowLayout_ != RowLayout::Contiguous)
        return sqlite3_column_value(stmt_, i);
    // The stride holds for the statement, but the array's start is asked again on each row, as it
    // may have moved.
    if (rowBaseRow_ != row_) {
        rowBase_ = reinterpret_cast<const char*>(sqlite3_column_value(stmt_, 0));
        rowBaseRow_ = row_;
    }
    return reinterpret_cast<sqlite3_value*>(const_cast<char*>(rowBase_ + i * valueStride_));
}

// A layout still Unknown counts as not contiguous, so the mutex is taken for the first row read.
Query::RowHold::RowHold(const Query& q)
    : mutex_(q.stmtDb_ && q.rowLayout_ != RowLayout::Contiguous ? sqlite3_db_mutex(q.stmtDb_) : nullptr)
{
    if (mutex_)
        sqlite3_mutex_enter(mutex_);
}

Query::RowHold::~RowHold()
{
    // Goes by the pointer stored at construction, not by the layout, which may have become
    // Contiguous meanwhile; enter and leave thus stay paired.
    if (mutex_)
        sqlite3_mutex_leave(mutex_);
}

int Query::requiredFieldIndex(const QString& name) const
{
    const int i = fieldIndex(name);
    if (i < 0)
        throw DbError(QStringLiteral("Campo não encontrado: ") + name, sql_);
    return i;
}

Field Query::field(const QString& name) const
{
    // An unknown name throws, while a known one without a current row gives a null value.
    return Field{value(requiredFieldIndex(name))};
}

QString Query::declaredType(int i) const
{
    // Needs a prepared statement but no current row, so it also answers at eof or after close().
    if (!stmt_)
        return {};
    const char* t = sqlite3_column_decltype(stmt_, i);
    return t ? QString::fromUtf8(t).toUpper() : QString();
}

} // namespace kdb
