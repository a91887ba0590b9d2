#include "Exports.h"

#include "ModuleEntry.h"

// No exception ever crosses these functions: the host is not C++-aware.
extern "C" {

void DBSync(void*, void* handle, void*)
{
    ModuleEntry::guard("DBSync", [handle] { ModuleEntry::DBSync(static_cast<sqlite3*>(handle)); });
}

void Ex_F_ApuracaoIcmsIPI(void*, bool modal)
{
    ModuleEntry::guard("Ex_F_ApuracaoIcmsIPI", [modal] { ModuleEntry::Ex_F_ApuracaoIcmsIPI(modal); });
}

void LibExit()
{
    ModuleEntry::LibExit();
}

} // extern "C"
