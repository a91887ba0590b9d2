#pragma once
// Start and stop of the module's global objects.
//
// The start creates DataModule_Library, then F_PesquisaGlobal,
// F_PesquisaGlobal2, F_PesquisaGlobal5, F_PesquisaGlobal5Report and F_Erro,
// and sets the short date format to "dd/mm/yyyy". It needs the host's
// QApplication, so it runs on the first call into the module, never while the
// library is being loaded.
class ModuleStart {
public:
    // Runs the start once; later calls do nothing. Throws std::runtime_error
    // when there is no QApplication yet (nothing is created then); when a
    // global fails to be created, those already made are freed and the error
    // goes on.
    static void run();
    static bool hasRun();
    // Frees the globals: F_PesquisaGlobal, F_PesquisaGlobal2, F_PesquisaGlobal5,
    // F_Erro, F_PesquisaGlobal5Report, then DataModule_Library, whose connection
    // the windows use; each reference is cleared before its object goes. The
    // error handler of the guarded slots is cleared first. A later run() starts
    // afresh.
    static void stop() noexcept;
};
