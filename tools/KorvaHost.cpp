// korva-host: stands in for the ERP's host program. Opens the database,
// writes the session rows, loads the module and calls its three exports.
#include "HostOptions.h"

#include <erp/ErpDatabase.h>
#include <assessment/demo/ApuracoesDemo.h>
#include <statereg/ValidaInscricaoEstadual.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>
#include <QTextStream>
#include <QTimer>
#include <QWidget>

#include <dlfcn.h>
#include <sqlite3.h>

#include <cstdlib>
#include <memory>

namespace {

using DBSyncFn = void (*)(void*, void*, void*);
using ExFn = void (*)(void*, bool);
using LibExitFn = void (*)();

// An empty variable counts as unset: USER is tried, then LOGNAME, then the fixed word. The
// fallback is upper-cased as well, so the last resort is KORVA.
QString loginName()
{
    const char* u = std::getenv("USER");
    if (!u || !*u)
        u = std::getenv("LOGNAME");
    return QString::fromLocal8Bit(u && *u ? u : "korva").toUpper();
}

// Each row stores its key with a *BDE* prefix and its position as N_VALUE: language 3 becomes
// (*BDE*LANGUAGE, 3, 1) and the database path gets 4. A failed insert throws ErpError, which main
// catches.
void writeSessionRows(sqlite3* db, const HostOptions& o, const QString& dbPath)
{
    const QList<QPair<QString, QString>> rows = {
        {QStringLiteral("LANGUAGE"), QString::number(o.language)},
        {QStringLiteral("DEFAULT COMPANY"), QString::number(o.company)},
        {QStringLiteral("USER NAME"), o.user},
        {QStringLiteral("DATABASE NAME"), dbPath},
    };
    // In LIKE the asterisks are literal and % is the wildcard, so rows under other keys survive.
    // The quoted table name is one identifier containing a dot.
    erp::execScript(db, QStringLiteral("DELETE FROM \"KORVA.KORVA_SESSION\" WHERE NAME LIKE '*BDE*%'"));
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO \"KORVA.KORVA_SESSION\" (NAME, C_VALUE, N_VALUE) VALUES (?1, ?2, ?3)", -1, &st,
                       nullptr);
    int n = 1;
    for (const auto& [name, value] : rows) {
        const QByteArray k = ("*BDE*" + name).toUtf8();
        const QByteArray v = value.toUtf8();
        // SQLITE_TRANSIENT makes SQLite copy the bytes, as k and v are destroyed at the end of
        // each pass.
        sqlite3_bind_text(st, 1, k.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 2, v.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(st, 3, n++);
        if (sqlite3_step(st) != SQLITE_DONE)
            throw erp::ErpError(QString::fromUtf8(sqlite3_errmsg(db)));
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
}

// The picture's format, from the file's suffix; empty when no writer knows it.
QByteArray formatoDaImagem(const QString& file)
{
    const QByteArray suffix = QFileInfo(file).suffix().toLower().toLatin1();
    return QImageWriter::supportedImageFormats().contains(suffix) ? suffix : QByteArray();
}

// A picture aimed at the database (or its journal) would replace it.
bool nomeiaOBanco(const QString& file, const QString& dbPath)
{
    const QString alvo = QFileInfo(file).absoluteFilePath();
    const QString alvoReal = QFileInfo(file).canonicalFilePath(); // empty while the file does not exist
    for (const QString& s : {QString(), QStringLiteral("-journal"), QStringLiteral("-wal"), QStringLiteral("-shm")}) {
        const QFileInfo b(dbPath + s);
        // The absolute paths can match even before the database exists; the canonical ones also
        // catch a symbolic link to it. Without the empty test, two files that are both missing
        // would compare equal and a new picture name would be refused.
        if (alvo == b.absoluteFilePath() || (!alvoReal.isEmpty() && alvoReal == b.canonicalFilePath()))
            return true;
    }
    return false;
}

// Saves the module's top window to a file, then closes every window. The
// file is written whole beside its name and put in place only once saved.
void armScreenshot(const HostOptions& o)
{
    if (o.screenshot.isEmpty())
        return;
    const QString file = o.screenshot;
    QTimer::singleShot(o.screenshotDelayMs, [file] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w)
            w = QApplication::activeWindow();
        if (!w) {
            for (QWidget* t : QApplication::topLevelWidgets())
                if (t->isVisible()) {
                    w = t;
                    break;
                }
        }
        QSaveFile out(file);
        // The chain stops at the first failure, and a QSaveFile left uncommitted discards its
        // temporary file. save() gets the format by name since a device has no suffix to infer it
        // from.
        if (w && out.open(QIODevice::WriteOnly) && w->grab().save(&out, formatoDaImagem(file).constData()) &&
            out.commit())
            QTextStream(stdout) << "screenshot: " << QFileInfo(file).absoluteFilePath() << "\n";
        else
            QTextStream(stderr) << "screenshot: no window to save\n";
        // A zero delay puts the closing in a later event loop pass, after this handler has
        // returned. quit() ends the app.exec() that a modeless run waits in.
        QTimer::singleShot(0, [] {
            for (QWidget* t : QApplication::topLevelWidgets())
                t->close();
            QApplication::quit();
        });
    });
}

// --help and --check-ie print and exit: they run without a display.
bool needsNoWindow(int argc, char** argv)
{
    // Raw arguments are scanned since the kind of application object must be chosen before the
    // real parse. A match is only a hint: if parse returns no exit code and checkIe is unset, main
    // goes on to the windowed start.
    for (int i = 1; i < argc; ++i) {
        const QByteArray a(argv[i]);
        if (a == "-h" || a == "-?" || a == "--help" || a == "--help-all" || a == "--check-ie" ||
            a.startsWith("--check-ie="))
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    HostOptions o;
    if (needsNoWindow(argc, argv)) {
        // Scoped to this block so that it is destroyed before the QApplication below, as Qt allows
        // one application object at a time.
        QCoreApplication core(argc, argv);
        if (auto rc = HostOptions::parse(core.arguments(), o))
            return *rc;
        if (o.checkIe) {
            QTextStream(stdout) << statereg::ValidaInscricaoEstadual(o.checkIe->at(1).toStdString(),
                                                                     o.checkIe->at(0).toStdString())
                                << "\n";
            return 0;
        }
    }
    QApplication app(argc, argv);
    if (auto rc = HostOptions::parse(app.arguments(), o))
        return *rc;
    if (o.user.isEmpty())
        o.user = loginName();

    QDir dir(o.dbDir);
    if (!dir.exists()) {
        if (!o.demo) {
            QTextStream(stderr) << "korva-host: a pasta do banco de dados não existe: " << dir.absolutePath()
                                << " (use --demo para criar a base de demonstração)\n";
            return 1;
        }
        if (!QDir().mkpath(dir.absolutePath())) {
            QTextStream(stderr) << "korva-host: não foi possível criar a pasta " << dir.absolutePath() << "\n";
            return 1;
        }
    }
    const QString dbPath = dir.filePath(QStringLiteral("korva.db"));
    if (!o.screenshot.isEmpty() && nomeiaOBanco(o.screenshot, dbPath)) {
        QTextStream(stderr) << "korva-host: a imagem não pode ser gravada sobre o banco de dados: " << o.screenshot
                            << "\n";
        return 1;
    }
    if (!o.screenshot.isEmpty() && formatoDaImagem(o.screenshot).isEmpty()) {
        QTextStream(stderr) << "korva-host: formato de imagem desconhecido (use .png, .jpg ou .bmp): " << o.screenshot
                            << "\n";
        return 1;
    }
    if (!o.demo && !QFileInfo::exists(dbPath)) {
        QTextStream(stderr) << "korva-host: banco de dados não encontrado: " << dbPath
                            << " (use --demo para criar a base de demonstração)\n";
        return 1;
    }

    sqlite3* db = nullptr;
    try {
        db = erp::openDatabase(dbPath, o.demo);
        if (o.demo)
            demo::criaDemo(db);
        erp::setUser(db, o.user);
        erp::setCurrentCompany(db, o.company);
        writeSessionRows(db, o, dbPath);
    } catch (const erp::ErpError& e) {
        QTextStream(stderr) << "korva-host: " << e.text() << "\n";
        // db is still null if openDatabase itself threw, as the assignment never took place.
        if (db)
            sqlite3_close_v2(db);
        return 1;
    }

    QString modulePath = o.modulePath;
    if (modulePath.isEmpty())
        modulePath = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("libkorva_apuracao.so"));
    // RTLD_NOW resolves the module's symbols at once, so an unresolved one is reported here and
    // not in the middle of a call. A path without a slash is looked up in the loader's library
    // directories: a library in the current directory needs ./ in --module.
    void* lib = dlopen(QFile::encodeName(modulePath).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!lib) {
        QTextStream(stderr) << "korva-host: não foi possível carregar o módulo: " << dlerror() << "\n";
        sqlite3_close_v2(db);
        return 1;
    }
    // dlsym finds just the exact exported names and the casts check nothing, so the function types
    // declared at the top must match the module's signatures.
    auto dbSync = reinterpret_cast<DBSyncFn>(dlsym(lib, "DBSync"));
    auto ex = reinterpret_cast<ExFn>(dlsym(lib, "Ex_F_ApuracaoIcmsIPI"));
    auto libExit = reinterpret_cast<LibExitFn>(dlsym(lib, "LibExit"));
    if (!dbSync || !ex || !libExit) {
        QTextStream(stderr) << "korva-host: o módulo não exporta DBSync, Ex_F_ApuracaoIcmsIPI e LibExit\n";
        dlclose(lib);
        sqlite3_close_v2(db);
        return 1;
    }
    dbSync(nullptr, db, nullptr);
    // Armed before ex because a modal call may not return until its window closes.
    armScreenshot(o);
    ex(nullptr, !o.modeless);
    if (o.modeless)
        app.exec();
    // The order matters: libExit is code inside the library, so it runs before dlclose, after
    // which the three pointers are invalid.
    libExit();
    dlclose(lib);
    sqlite3_close_v2(db);
    return 0;
}
