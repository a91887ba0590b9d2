#pragma once
// The stand-in ERP database: opening a database file, its schema, its stored
// routines and the per-connection state that the ERP keeps for a session
// (database user, current company, screen rights, server clock).
#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <exception>

struct sqlite3;

namespace erp {

class ErpError : public std::exception {
public:
    explicit ErpError(QString text, int code = 0)
        : text_(std::move(text))
        , utf8_(text_.toUtf8())
        , code_(code)
    {
    }
    const char* what() const noexcept override { return utf8_.constData(); }
    const QString& text() const { return text_; }
    // SQLite's primary result code when the database refused; 0 otherwise.
    int code() const { return code_; }

private:
    QString text_;
    QByteArray utf8_;
    int code_ = 0;
};

// Opens (creating when asked) a database file with WAL and foreign keys on,
// the schema created when missing, and every routine registered. The caller
// owns the handle (close with sqlite3_close_v2). Throws ErpError with a clear
// message for a missing folder or a file that is not a database.
//
// The schema scripts run only when the file's user_version differs from
// schemaVersion(), so opening a current database writes nothing; they run
// in one write transaction that waits up to 5 s for a busy database.
sqlite3* openDatabase(const QString& path, bool create = true);
// The schema's version: a positive number taken from the text of the schema
// scripts, so that any change to them makes existing files run them again.
int schemaVersion();
// An in-memory database with the whole schema (tests).
sqlite3* openMemoryDatabase();

// Registers the routines and the connection state on a handle opened elsewhere.
void registerRoutines(sqlite3* db);
// Creates every ERP object that does not exist yet.
void createSchema(sqlite3* db);
// Creates the connection-private copies of the shared work tables.
void createPrivateWorkTables(sqlite3* db);

// Per-connection session state.
void setUser(sqlite3* db, const QString& user);
QString user(sqlite3* db);
void setCurrentCompany(sqlite3* db, double company);
double currentCompany(sqlite3* db);
void setRights(sqlite3* db, int noInsert, int noUpdate, int noDelete);
// The server clock: a fixed instant, or the system clock shifted by an offset.
void setClock(sqlite3* db, const QDateTime& fixed);
void setClockOffset(sqlite3* db, qint64 seconds);
QDateTime serverNow(sqlite3* db);

// Runs a script of statements (DDL, fixtures). Throws ErpError.
void execScript(sqlite3* db, const QString& sql);

} // namespace erp
