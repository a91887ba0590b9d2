#include "ModuleEntry.h"

#include <assessment/TF_ApuracaoIcmsIPI.h>
#include <framework/database/TDataModule_Library.h>
#include <framework/error/TF_Erro.h>
#include <framework/routines/DatabaseRoutines.h>
#include <framework/routines/SessionParameters.h>
#include <framework/start/ModuleStart.h>
#include <framework/windows/TF_PesquisaGlobal.h>
#include <framework/windows/TF_PesquisaGlobal2.h>
#include <framework/windows/TF_PesquisaGlobal5.h>
#include <framework/windows/TF_PesquisaGlobal5Report.h>

#include <dialogs/Dialogs.h>
#include <dialogs/SlotGuard.h>

#include <QApplication>
#include <QPointer>
#include <QSet>

#include <cstdio>
#include <memory>

namespace {

QList<QPointer<QWidget>>& modelessWindows()
{
    static QList<QPointer<QWidget>> windows;
    return windows;
}

constexpr qint64 kClockToleranceSeconds = 3 * 60 * 60; // 0.125 day

void toStderr(const char* where, const char* text) noexcept
{
    std::fprintf(stderr, "korva_apuracao: %s: %s\n", where, text);
}

} // namespace

bool ModuleEntry::clocksDiffer(const QDateTime& server, const QDateTime& local)
{
    return server.addSecs(-kClockToleranceSeconds) > local || server.addSecs(kClockToleranceSeconds) < local;
}

void ModuleEntry::DBSync(sqlite3* handle)
{
    ModuleStart::run();
    dialogs::setErrorHandler([](std::exception_ptr e) {
        if (!F_Erro)
            std::rethrow_exception(e);
        F_Erro->Translate(e);
    });
    kdb::Connection& db = DataModule_Library->Database1;
    db.closeDatasets();
    db.adopt(handle);
    const QStringList lines = LeParametrosSessao().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    db.dropHandle();
    // A call without session rows keeps the parameters of the previous one.
    if (!lines.isEmpty())
        db.setParams(lines);
    db.adopt(handle);
    DataModule_Library->siLangDispatcher_Main.setActiveLanguage(DataModule_Library->parameterLanguage());
}

void ModuleEntry::Ex_F_ApuracaoIcmsIPI(bool modal)
{
    ModuleStart::run();
    auto window = std::make_unique<TF_ApuracaoIcmsIPI>();
    if (!modal) {
        window->Show();
        modelessWindows().append(QPointer<QWidget>(window.release()));
        return;
    }
    const QDateTime server = DataServidor();
    const QDateTime local = QDateTime::currentDateTime();
    if (clocksDiffer(server, local))
        dialogs::warning(clockWarning());
    else
        window->ShowModal();
}

void ModuleEntry::LibExit() noexcept
{
    // The windows go before the objects they use (the connection, the error
    // window): first the list windows opened modeless, then any other window
    // of the module still up (a preview left open, say). The global lookup
    // windows are the start's to free.
    QList<QPointer<QWidget>> windows = modelessWindows();
    modelessWindows().clear();
    const QSet<QWidget*> globals{F_PesquisaGlobal, F_PesquisaGlobal2, F_PesquisaGlobal5, F_PesquisaGlobal5Report};
    if (QApplication::instance())
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->inherits("TF_Global_Form5") && !globals.contains(w))
                windows << QPointer<QWidget>(w);
    for (const QPointer<QWidget>& w : windows) {
        // Deleting one window may take others (its children) with it.
        if (w) {
            w->close();
            delete w.data();
        }
    }
    ModuleStart::stop();
}

QList<QWidget*> ModuleEntry::openWindows()
{
    QList<QWidget*> list;
    for (const QPointer<QWidget>& w : modelessWindows())
        if (w)
            list << w.data();
    return list;
}

void ModuleEntry::guard(const char* exportName, const std::function<void()>& body) noexcept
{
    try {
        body();
        return;
    } catch (const dialogs::SilentAbort&) {
        return;
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        if (F_Erro) {
            F_Erro->Translate(error);
            return;
        }
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            toStderr(exportName, e.what());
        } catch (...) {
            toStderr(exportName, "erro desconhecido");
        }
    }
}
