#pragma once
// Per-connection state of the stand-in ERP and the helpers its routines use.
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

struct sqlite3;

namespace erp {

struct Session {
    QString user = QStringLiteral("KORVA_USER");
    double company = 1;
    int noInsert = 0;
    int noUpdate = 0;
    int noDelete = 0;
    std::optional<QDateTime> fixedClock;
    qint64 clockOffset = 0;
    QString nlsDate = QStringLiteral("DD/MM/RRRR");
    // CURRVAL is the value this connection's last NEXTVAL gave, as in Oracle.
    QHash<QString, QVariant> sequenceValues;
};

// The session of a connection, made on first use and freed when the connection closes.
Session& session(sqlite3* db);
// Number of live sessions (tests check that closing a connection frees its own).
std::size_t sessionCount();

// A stored routine: receives its session, its connection and its arguments;
// throws ErpError (or any std::exception) to raise a database error.
using Routine = std::function<QVariant(Session&, sqlite3*, const QVariantList&)>;
// nargs -1: any number of arguments.
void defineRoutine(sqlite3* db, const char* name, int nargs, Routine fn, bool deterministic = false);

// Statement helpers for routine bodies; errors throw ErpError with the database's text.
int execSql(sqlite3* db, const QString& sql, const QVariantList& args = {});
QVariant selectValue(sqlite3* db, const QString& sql, const QVariantList& args = {});
void forEachRow(sqlite3* db, const QString& sql, const QVariantList& args,
                const std::function<void(const QVariantList&)>& row);

// Raises an application error in Oracle's wording ("ORA-20001: text").
[[noreturn]] void raiseApplicationError(int code, const QString& text);

// Routine files of later packages register themselves at load:
//   static const erp::RoutineRegistration reg(&registerMyPackage);
using Registrar = void (*)(sqlite3*);
std::vector<Registrar>& extraRoutineRegistrars();
struct RoutineRegistration {
    explicit RoutineRegistration(Registrar r) { extraRoutineRegistrars().push_back(r); }
};

void registerSessionRoutines(sqlite3* db);
void registerTextRoutines(sqlite3* db);
void registerSequenceRoutines(sqlite3* db);
void registerErrorRoutines(sqlite3* db);
void registerAccountingRoutines(sqlite3* db);

} // namespace erp
