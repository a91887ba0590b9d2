#pragma once
// Creation and release of the global lookup windows F_PesquisaGlobal,
// F_PesquisaGlobal2, F_PesquisaGlobal5 and F_PesquisaGlobal5Report (kept apart
// from ModuleStart so that the start's order reads in one place).

// Creates the four lookup windows in that order.
void createLookupWindows();
// Frees F_PesquisaGlobal, F_PesquisaGlobal2 and F_PesquisaGlobal5, in that order.
void freeLookupWindowsBeforeErrorWindow() noexcept;
// Frees F_PesquisaGlobal5Report.
void freeMultiSelectLookupWindow() noexcept;
