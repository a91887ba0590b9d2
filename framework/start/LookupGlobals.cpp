#include "LookupGlobals.h"

#include <framework/windows/TF_PesquisaGlobal.h>
#include <framework/windows/TF_PesquisaGlobal2.h>
#include <framework/windows/TF_PesquisaGlobal5.h>
#include <framework/windows/TF_PesquisaGlobal5Report.h>

namespace {

template <class T>
void release(T*& global) noexcept
{
    T* window = global;
    global = nullptr;
    delete window;
}

} // namespace

void createLookupWindows()
{
    F_PesquisaGlobal = new TF_PesquisaGlobal;
    F_PesquisaGlobal2 = new TF_PesquisaGlobal2;
    F_PesquisaGlobal5 = new TF_PesquisaGlobal5;
    F_PesquisaGlobal5Report = new TF_PesquisaGlobal5Report;
}

void freeLookupWindowsBeforeErrorWindow() noexcept
{
    release(F_PesquisaGlobal);
    release(F_PesquisaGlobal2);
    release(F_PesquisaGlobal5);
}

void freeMultiSelectLookupWindow() noexcept
{
    release(F_PesquisaGlobal5Report);
}
