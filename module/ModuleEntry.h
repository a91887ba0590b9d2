#pragma once
// What the module's three exports do, callable in-process (tests) as well as
// through the C exports of Exports.cpp.
#include <QDateTime>
#include <QList>

#include <functional>

class QWidget;
struct sqlite3;

class ModuleEntry {
public:
    // Hands the host's connection to the module: runs the start when it has
    // not run, points the guarded slots' errors at F_Erro, adopts the handle,
    // takes the host's "*BDE*" session rows (deleting them) as the connection
    // parameters and selects the language of parameter LANGUAGE (1 when
    // missing, not a number or outside 1..3). Without "*BDE*" rows the previous
    // parameters stay. Throws on a database error.
    static void DBSync(sqlite3* handle);

    // Opens the assessment list window. Modal: refused with a warning when the
    // server clock is more than three hours away from the local one, else shown
    // modally (ModalShow) and freed afterwards. Modeless: shown, kept until LibExit.
    static void Ex_F_ApuracaoIcmsIPI(bool modal);

    // Closes and frees the module's open windows (the modeless list windows and
    // any other top-level window of the module's base classes), then the
    // global objects.
    static void LibExit() noexcept;

    // Runs an export's body: no exception leaves it. Errors go to F_Erro, or,
    // when there is none (or it fails), to stderr; a SilentAbort ends quietly.
    static void guard(const char* exportName, const std::function<void()>& body) noexcept;

    // True when the clocks are more than 0.125 day apart either way
    // (exactly 0.125 day is not).
    static bool clocksDiffer(const QDateTime& server, const QDateTime& local);

    // The modeless list windows still open.
    static QList<QWidget*> openWindows();

    static QString clockWarning() { return QStringLiteral("Data/hora do servidor é muito diferente do computador local."); }
};
