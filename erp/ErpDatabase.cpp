#include "ErpDatabase.h"

#include "routines/Session.h"

#include <QCryptographicHash>
#include <QtEndian>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

namespace erp {

namespace {

// Work tables the ERP shares between users but that hold one run's data:
// each connection gets a TEMP table of the same name, which SQLite resolves first.
const char* const kPrivateWorkTables[] = {
    "KORVA.CLAUSULA_IN",
    "KORVA_NFE.TEMP_INSCRICAO_ESTADUAL_0015",
    "KORVA_NFE.TEMP_INSCRICAO_ESTADUAL_0150",
};

QStringList schemaFiles()
{
    QDir dir(QStringLiteral(":/erp/schema"));
    QStringList files = dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
    // KORVA first: later files may seed rows into its tables (sequences).
    files.removeAll(QStringLiteral("KORVA.sql"));
    files.prepend(QStringLiteral("KORVA.sql"));
    return files;
}

void check(sqlite3* db, int rc, const QString& what)
{
    if (rc != SQLITE_OK)
        throw ErpError(what + QStringLiteral(": ") + QString::fromUtf8(sqlite3_errmsg(db)));
}

// Process-wide settings of the database library, before its first
// connection: no heap statistics, which would take a global mutex on every
// allocation only to count it.
void configureLibrary()
{
    static const int rc = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    Q_UNUSED(rc); // SQLITE_MISUSE when the library was initialised before: left as it is
}

} // namespace

void execScript(sqlite3* db, const QString& sql)
{
    char* err = nullptr;
    const QByteArray u = sql.toUtf8();
    if (const int rc = sqlite3_exec(db, u.constData(), nullptr, nullptr, &err); rc != SQLITE_OK) {
        const QString text = QString::fromUtf8(err ? err : sqlite3_errmsg(db));
        sqlite3_free(err);
        throw ErpError(text, rc & 0xff);
    }
}

void registerRoutines(sqlite3* db)
{
    session(db);
    registerSessionRoutines(db);
    registerTextRoutines(db);
    registerSequenceRoutines(db);
    registerErrorRoutines(db);
    registerAccountingRoutines(db);
    for (const auto& reg : extraRoutineRegistrars())
        reg(db);
}

void createSchema(sqlite3* db)
{
    for (const QString& name : schemaFiles()) {
        QFile f(QStringLiteral(":/erp/schema/") + name);
        if (!f.open(QIODevice::ReadOnly))
            throw ErpError(QStringLiteral("Esquema não encontrado: ") + name);
        try {
            execScript(db, QString::fromUtf8(f.readAll()));
        } catch (const ErpError& e) {
            throw ErpError(name + QStringLiteral(": ") + e.text(), e.code());
        }
    }
}

int schemaVersion()
{
    static const int version = [] {
        QCryptographicHash h(QCryptographicHash::Sha1);
        for (const QString& name : schemaFiles()) {
            QFile f(QStringLiteral(":/erp/schema/") + name);
            if (f.open(QIODevice::ReadOnly)) {
                h.addData(name.toUtf8());
                h.addData(f.readAll());
            }
        }
        const quint32 v = qFromBigEndian<quint32>(h.result().constData()) & 0x7fffffffu;
        return v == 0 ? 1 : int(v);
    }();
    return version;
}

void createPrivateWorkTables(sqlite3* db)
{
    for (const char* table : kPrivateWorkTables) {
        const QString t = QString::fromUtf8(table);
        // The shared table's own definition (SQLite keeps it as "CREATE TABLE ..."),
        // so that the copy keeps its declared column types; CREATE ... AS SELECT would not.
        const QString ddl = selectValue(
            db, QStringLiteral("SELECT sql FROM main.sqlite_schema WHERE type = 'table' AND name = ?1"), {t})
                                .toString();
        static const QString kCreate = QStringLiteral("CREATE TABLE ");
        if (!ddl.startsWith(kCreate, Qt::CaseInsensitive))
            continue;
        execScript(db, QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS ") + ddl.mid(kCreate.size()));
    }
    execScript(db, QStringLiteral("CREATE INDEX IF NOT EXISTS temp.\"KORVA.CLAUSULA_IN_CHAVE\" "
                                  "ON \"KORVA.CLAUSULA_IN\" (CHAVE, CARACTER, NUMERO);"));
}

sqlite3* openDatabase(const QString& path, bool create)
{
    const QFileInfo info(path);
    if (!info.absoluteDir().exists())
        throw ErpError(QStringLiteral("A pasta do banco de dados não existe: ") + info.absolutePath());
    if (info.exists() && info.isDir())
        throw ErpError(QStringLiteral("O caminho do banco de dados é uma pasta: ") + path);
    if (!create && !info.exists())
        throw ErpError(QStringLiteral("Banco de dados não encontrado: ") + path);
    configureLibrary();
    sqlite3* db = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0);
    const QByteArray p = QFile::encodeName(path);
    if (sqlite3_open_v2(p.constData(), &db, flags, nullptr) != SQLITE_OK) {
        const QString text = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("sem memória");
        sqlite3_close_v2(db);
        throw ErpError(QStringLiteral("Não foi possível abrir o banco de dados %1: %2").arg(path, text));
    }
    try {
        sqlite3_busy_timeout(db, 5000);
        // A file that is not a database fails on its first read.
        execScript(db, QStringLiteral("PRAGMA journal_mode=WAL; PRAGMA foreign_keys=ON; PRAGMA synchronous=NORMAL;"));
        registerRoutines(db);
        const QString versao = QStringLiteral("PRAGMA user_version");
        if (selectValue(db, versao, {}).toInt() != schemaVersion()) {
            execScript(db, QStringLiteral("BEGIN IMMEDIATE"));
            try {
                // Another connection may have brought it up to date meanwhile.
                if (selectValue(db, versao, {}).toInt() != schemaVersion()) {
                    createSchema(db);
                    execScript(db, QStringLiteral("PRAGMA user_version = %1").arg(schemaVersion()));
                }
                execScript(db, QStringLiteral("COMMIT"));
            } catch (...) {
                sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
                throw;
            }
        }
        createPrivateWorkTables(db);
    } catch (const ErpError& e) {
        sqlite3_close_v2(db);
        throw ErpError(QStringLiteral("Não foi possível abrir o banco de dados %1: %2").arg(path, e.text()), e.code());
    }
    return db;
}

sqlite3* openMemoryDatabase()
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        sqlite3_close_v2(db);
        throw ErpError(QStringLiteral("Não foi possível abrir o banco de dados em memória."));
    }
    try {
        check(db, sqlite3_exec(db, "PRAGMA foreign_keys=ON", nullptr, nullptr, nullptr), QStringLiteral("pragma"));
        registerRoutines(db);
        createSchema(db);
        createPrivateWorkTables(db);
    } catch (...) {
        sqlite3_close_v2(db);
        throw;
    }
    return db;
}

void setUser(sqlite3* db, const QString& u)
{
    session(db).user = u;
}

QString user(sqlite3* db)
{
    return session(db).user;
}

void setCurrentCompany(sqlite3* db, double company)
{
    session(db).company = company;
}

double currentCompany(sqlite3* db)
{
    return session(db).company;
}

void setRights(sqlite3* db, int noInsert, int noUpdate, int noDelete)
{
    Session& s = session(db);
    s.noInsert = noInsert;
    s.noUpdate = noUpdate;
    s.noDelete = noDelete;
}

void setClock(sqlite3* db, const QDateTime& fixed)
{
    session(db).fixedClock = fixed;
}

void setClockOffset(sqlite3* db, qint64 seconds)
{
    Session& s = session(db);
    s.fixedClock.reset();
    s.clockOffset = seconds;
}

QDateTime serverNow(sqlite3* db)
{
    const Session& s = session(db);
    if (s.fixedClock)
        return *s.fixedClock;
    return QDateTime::currentDateTime().addSecs(s.clockOffset);
}

} // namespace erp
