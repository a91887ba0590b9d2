#include "Session.h"

#include "../ErpDatabase.h"

#include <sqlite3.h>

#include <mutex>
#include <unordered_map>

namespace erp {

namespace {

std::mutex g_mutex;
std::unordered_map<sqlite3*, Session*> g_sessions;

struct RoutineBox {
    Routine fn;
};

QVariant fromValue(sqlite3_value* v)
{
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER:
        return QVariant(static_cast<qlonglong>(sqlite3_value_int64(v)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_value_double(v));
    case SQLITE_TEXT:
        return QVariant(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(v)), sqlite3_value_bytes(v)));
    case SQLITE_BLOB:
        return QVariant(QByteArray(static_cast<const char*>(sqlite3_value_blob(v)), sqlite3_value_bytes(v)));
    default:
        return QVariant();
    }
}

void toResult(sqlite3_context* ctx, const QVariant& r)
{
    if (r.isNull() || !r.isValid()) {
        sqlite3_result_null(ctx);
        return;
    }
    switch (r.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Bool:
        sqlite3_result_int64(ctx, r.toLongLong());
        return;
    case QMetaType::Double:
        sqlite3_result_double(ctx, r.toDouble());
        return;
    case QMetaType::QByteArray: {
        const QByteArray b = r.toByteArray();
        sqlite3_result_blob(ctx, b.constData(), int(b.size()), SQLITE_TRANSIENT);
        return;
    }
    case QMetaType::QDate: {
        const QByteArray t = r.toDate().toString(QStringLiteral("yyyy-MM-dd")).toUtf8();
        sqlite3_result_text(ctx, t.constData(), int(t.size()), SQLITE_TRANSIENT);
        return;
    }
    case QMetaType::QDateTime: {
        const QByteArray t = r.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8();
        sqlite3_result_text(ctx, t.constData(), int(t.size()), SQLITE_TRANSIENT);
        return;
    }
    default: {
        const QByteArray t = r.toString().toUtf8();
        sqlite3_result_text(ctx, t.constData(), int(t.size()), SQLITE_TRANSIENT);
        return;
    }
    }
}

void call(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    auto* box = static_cast<RoutineBox*>(sqlite3_user_data(ctx));
    sqlite3* db = sqlite3_context_db_handle(ctx);
    QVariantList args;
    args.reserve(argc);
    for (int i = 0; i < argc; ++i)
        args << fromValue(argv[i]);
    try {
        toResult(ctx, box->fn(session(db), db, args));
    } catch (const ErpError& e) {
        const QByteArray t = e.text().toUtf8();
        sqlite3_result_error(ctx, t.constData(), int(t.size()));
    } catch (const std::exception& e) {
        sqlite3_result_error(ctx, e.what(), -1);
    } catch (...) {
        // nothing may unwind through SQLite's C frames
        sqlite3_result_error(ctx, "erro desconhecido na rotina", -1);
    }
}

void destroyBox(void* p)
{
    delete static_cast<RoutineBox*>(p);
}

void destroySession(void* p)
{
    auto* s = static_cast<Session*>(p);
    std::lock_guard lock(g_mutex);
    for (auto it = g_sessions.begin(); it != g_sessions.end(); ++it) {
        if (it->second == s) {
            g_sessions.erase(it);
            break;
        }
    }
    delete s;
}

void sessionAnchor(sqlite3_context* ctx, int, sqlite3_value**)
{
    sqlite3_result_null(ctx);
}

void bindArgs(sqlite3_stmt* st, const QVariantList& args)
{
    for (int i = 0; i < args.size(); ++i) {
        const QVariant& v = args[i];
        const int idx = i + 1;
        if (v.isNull() || !v.isValid())
            sqlite3_bind_null(st, idx);
        else if (v.typeId() == QMetaType::Double)
            sqlite3_bind_double(st, idx, v.toDouble());
        else if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Bool)
            sqlite3_bind_int64(st, idx, v.toLongLong());
        else if (v.typeId() == QMetaType::QDate) {
            const QByteArray t = v.toDate().toString(QStringLiteral("yyyy-MM-dd")).toUtf8();
            sqlite3_bind_text(st, idx, t.constData(), int(t.size()), SQLITE_TRANSIENT);
        } else if (v.typeId() == QMetaType::QDateTime) {
            const QByteArray t = v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8();
            sqlite3_bind_text(st, idx, t.constData(), int(t.size()), SQLITE_TRANSIENT);
        } else if (v.typeId() == QMetaType::QByteArray) {
            const QByteArray b = v.toByteArray();
            sqlite3_bind_blob(st, idx, b.constData(), int(b.size()), SQLITE_TRANSIENT);
        } else {
            const QByteArray t = v.toString().toUtf8();
            sqlite3_bind_text(st, idx, t.constData(), int(t.size()), SQLITE_TRANSIENT);
        }
    }
}

sqlite3_stmt* prepare(sqlite3* db, const QString& sql)
{
    sqlite3_stmt* st = nullptr;
    const QByteArray u = sql.toUtf8();
    if (sqlite3_prepare_v2(db, u.constData(), int(u.size()), &st, nullptr) != SQLITE_OK) {
        const QString text = QString::fromUtf8(sqlite3_errmsg(db));
        sqlite3_finalize(st);
        throw ErpError(text);
    }
    return st;
}

} // namespace

std::vector<Registrar>& extraRoutineRegistrars()
{
    static std::vector<Registrar> list;
    return list;
}

std::size_t sessionCount()
{
    std::lock_guard lock(g_mutex);
    return g_sessions.size();
}

Session& session(sqlite3* db)
{
    std::lock_guard lock(g_mutex);
    auto it = g_sessions.find(db);
    if (it != g_sessions.end())
        return *it->second;
    auto* s = new Session;
    g_sessions[db] = s;
    // The session is freed when the connection closes: SQLite destroys the
    // user data of its functions then.
    sqlite3_create_function_v2(db, "korva_session_anchor", 0, SQLITE_UTF8, s, sessionAnchor, nullptr, nullptr,
                               destroySession);
    return *s;
}

void defineRoutine(sqlite3* db, const char* name, int nargs, Routine fn, bool deterministic)
{
    auto* box = new RoutineBox{std::move(fn)};
    const int flags = SQLITE_UTF8 | (deterministic ? SQLITE_DETERMINISTIC : 0);
    if (sqlite3_create_function_v2(db, name, nargs, flags, box, call, nullptr, nullptr, destroyBox) != SQLITE_OK)
        throw ErpError(QStringLiteral("Não foi possível registrar a rotina ") + QString::fromUtf8(name));
}

int execSql(sqlite3* db, const QString& sql, const QVariantList& args)
{
    sqlite3_stmt* st = prepare(db, sql);
    bindArgs(st, args);
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    }
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE)
        throw ErpError(QString::fromUtf8(sqlite3_errmsg(db)));
    return sqlite3_changes(db);
}

QVariant selectValue(sqlite3* db, const QString& sql, const QVariantList& args)
{
    QVariant result;
    bool first = true;
    forEachRow(db, sql, args, [&](const QVariantList& row) {
        if (first && !row.isEmpty())
            result = row.front();
        first = false;
    });
    return result;
}

void forEachRow(sqlite3* db, const QString& sql, const QVariantList& args,
                const std::function<void(const QVariantList&)>& rowFn)
{
    sqlite3_stmt* st = prepare(db, sql);
    bindArgs(st, args);
    int rc;
    const int n = sqlite3_column_count(st);
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        QVariantList row;
        for (int i = 0; i < n; ++i)
            row << fromValue(sqlite3_column_value(st, i));
        try {
            rowFn(row);
        } catch (...) {
            sqlite3_finalize(st);
            throw;
        }
    }
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE)
        throw ErpError(QString::fromUtf8(sqlite3_errmsg(db)));
}

void raiseApplicationError(int code, const QString& text)
{
    // Oracle writes the number with five digits: ORA-02289, ORA-20001.
    throw ErpError(QStringLiteral("ORA-%1: %2").arg(qAbs(code), 5, 10, QLatin1Char('0')).arg(text));
}

} // namespace erp
