#pragma once
// The EFD ICMS/IPI layout "004" (2011) as data: the second base of the
// engine, for the layouts of 2009 to 2011 ("003" and "002" patch it). Its
// queries read the ERP's raw documents and the period's assessment, not the
// invoice views; a run reads the companies of a list (Scope::List), each
// checked, and no assessment id. Its field table (campos004.txt), its query
// folder (sql004/), its run checks (the period guards of 2011, the target
// path, the fiscal-year configuration), blocks 0 to 1 with their openers and
// closers, and the inconsistency report's sections.
#include <efd/frame/LayoutDef.h>

#include <QString>

namespace efd {

// The resource folder of the query components of layout "004".
QString pastaSql004();

// The layout "004" (no newer neighbour).
LayoutDef layout004();

} // namespace efd
