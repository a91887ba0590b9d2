#pragma once
// The module's exports, called by the host after dlopen.
#define KORVA_EXPORT __attribute__((visibility("default")))

extern "C" {
// Hands over the host's database connection; only `handle` (a sqlite3*) is read.
KORVA_EXPORT void DBSync(void* application, void* handle, void* reserved);
// Opens the assessment list window, modally when `modal` is set.
KORVA_EXPORT void Ex_F_ApuracaoIcmsIPI(void* application, bool modal);
// Releases the module's windows and global objects.
KORVA_EXPORT void LibExit();
}
