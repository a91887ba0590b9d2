#include "ModuleStart.h"

#include "FormatSettings.h"
#include "LookupGlobals.h"

#include <framework/database/TDataModule_Library.h>
#include <framework/error/TF_Erro.h>
#include <framework/print/TF_Listagem5.h>

#include <dialogs/SlotGuard.h>

#include <QApplication>

#include <stdexcept>

namespace {

bool g_started = false;

template <class T>
void release(T*& global) noexcept
{
    // The reference goes first: code run by the destructor must not find a
    // half-destroyed global.
    T* object = global;
    global = nullptr;
    delete object;
}

} // namespace

void ModuleStart::run()
{
    if (g_started)
        return;
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        throw std::runtime_error("korva_apuracao: the host has not created its QApplication");
    try {
        // The database module comes first: the lookup windows bind their
        // queries to its connection when they are created.
        DataModule_Library = new TDataModule_Library;
        createLookupWindows();
        F_Erro = new TF_Erro;
    } catch (...) {
        stop();
        throw;
    }
    FormatSettings::setShortDateFormat(QStringLiteral("dd/mm/yyyy"));
    // The browse windows' "&Imprime" lists their grid through the print base.
    TF_Listagem5::Instala();
    g_started = true;
}

bool ModuleStart::hasRun()
{
    return g_started;
}

void ModuleStart::stop() noexcept
{
    dialogs::setErrorHandler(nullptr);
    freeLookupWindowsBeforeErrorWindow();
    release(F_Erro);
    // Not left to the application's end: the module's code leaves with
    // dlclose long before, and the window's query uses the connection.
    freeMultiSelectLookupWindow();
    release(DataModule_Library);
    g_started = false;
}
