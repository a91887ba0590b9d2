#include "Statement.h"

#include <sqlite3.h>

namespace kdb {

Statement::Statement(Connection& connection, const QString& sql)
    : db_(connection.handle())
{
    const QString rewritten = connection.rewrite(sql);
    const QByteArray utf8 = rewritten.toUtf8();
    if (sqlite3_prepare_v2(db_, utf8.constData(), int(utf8.size()) + 1, &stmt_, nullptr) != SQLITE_OK) {
        sqlite3_finalize(stmt_);
        stmt_ = nullptr;
        connection.raise(rewritten);
    }
    if (!stmt_)
        throw DbError(QStringLiteral("Comando SQL vazio."), sql);
}

Statement::~Statement()
{
    sqlite3_finalize(stmt_);
}

void Statement::raise()
{
    const int code = sqlite3_errcode(db_);
    const QString text = QString::fromUtf8(sqlite3_errmsg(db_));
    sqlite3_reset(stmt_);
    throw DbError(code, text, QString::fromUtf8(sqlite3_sql(stmt_)));
}

void Statement::bindNull(int i)
{
    sqlite3_bind_null(stmt_, i);
}

void Statement::bind(int i, qint64 v)
{
    sqlite3_bind_int64(stmt_, i, v);
}

void Statement::bind(int i, double v)
{
    sqlite3_bind_double(stmt_, i, v);
}

void Statement::bindText(int i, std::string_view utf8)
{
    // An empty text is bound from "" (a null pointer would bind Null).
    sqlite3_bind_text(stmt_, i, utf8.data() ? utf8.data() : "", int(utf8.size()), SQLITE_TRANSIENT);
}

void Statement::bindStaticText(int i, std::string_view utf8)
{
    sqlite3_bind_text(stmt_, i, utf8.data() ? utf8.data() : "", int(utf8.size()), SQLITE_STATIC);
}

void Statement::bind(int i, const QString& v)
{
    const QByteArray t = v.toUtf8();
    sqlite3_bind_text(stmt_, i, t.constData(), int(t.size()), SQLITE_TRANSIENT);
}

void Statement::bind(int i, const SqlNumber& v)
{
    if (v.type == SqlValue::Integer)
        sqlite3_bind_int64(stmt_, i, v.integer);
    else if (v.type == SqlValue::Float)
        sqlite3_bind_double(stmt_, i, v.number);
    else
        sqlite3_bind_null(stmt_, i);
}

void Statement::bind(int i, const Query::Column& v)
{
    if (v.type == SqlValue::Text)
        bindText(i, v.text);
    else if (v.type == SqlValue::Blob)
        sqlite3_bind_blob(stmt_, i, v.text.data() ? v.text.data() : "", int(v.text.size()), SQLITE_TRANSIENT);
    else
        bind(i, SqlNumber::of(v));
}

void Statement::bind(int i, const SqlValue& v)
{
    switch (v.type) {
    case SqlValue::Integer:
        sqlite3_bind_int64(stmt_, i, v.integer);
        break;
    case SqlValue::Float:
        sqlite3_bind_double(stmt_, i, v.number);
        break;
    case SqlValue::Text:
        sqlite3_bind_text(stmt_, i, v.text.data(), int(v.text.size()), SQLITE_TRANSIENT);
        break;
    case SqlValue::Blob:
        sqlite3_bind_blob(stmt_, i, v.text.data(), int(v.text.size()), SQLITE_TRANSIENT);
        break;
    default:
        sqlite3_bind_null(stmt_, i);
    }
}

int Statement::execute()
{
    int rc;
    while ((rc = sqlite3_step(stmt_)) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE)
        raise();
    const int changes = sqlite3_changes(db_);
    sqlite3_reset(stmt_);
    return changes;
}

void Statement::bind(int i, const QVariant& v)
{
    Query::bindValue(stmt_, i, v);
}

int Statement::parameterIndex(const QString& name) const
{
    const QByteArray n = ":" + name.toUtf8();
    const int i = sqlite3_bind_parameter_index(stmt_, n.constData());
    if (i == 0)
        throw DbError(QStringLiteral("o comando não tem o parâmetro :%1").arg(name),
                      QString::fromUtf8(sqlite3_sql(stmt_)));
    return i;
}

int Statement::parameterCount() const
{
    return sqlite3_bind_parameter_count(stmt_);
}

int Statement::columnCount() const
{
    return sqlite3_column_count(stmt_);
}

bool Statement::step()
{
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW)
        return true;
    if (rc != SQLITE_DONE)
        raise();
    sqlite3_reset(stmt_);
    return false;
}

Query::Column Statement::column(int i) const
{
    Query::Column c;
    c.type = sqlite3_column_type(stmt_, i);
    switch (c.type) {
    case SQLITE_INTEGER:
        c.integer = sqlite3_column_int64(stmt_, i);
        c.number = double(c.integer);
        break;
    case SQLITE_FLOAT:
        c.number = sqlite3_column_double(stmt_, i);
        break;
    case SQLITE_TEXT:
    case SQLITE_BLOB: {
        const auto* t = c.type == SQLITE_TEXT ? reinterpret_cast<const char*>(sqlite3_column_text(stmt_, i))
                                              : static_cast<const char*>(sqlite3_column_blob(stmt_, i));
        if (t)
            c.text = std::string_view(t, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, i)));
        break;
    }
    default:
        break;
    }
    return c;
}

void Statement::reset()
{
    sqlite3_reset(stmt_);
}

} // namespace kdb
