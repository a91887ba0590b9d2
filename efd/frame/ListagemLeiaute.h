#pragma once
// The text of a layout as it resolves, patches folded: its COD_VER and newer
// neighbour, scope, keys cleared, line style, window, query folders, run
// checks, report sections and 1010 indicators; then block by block its steps
// in file order, each family's registers with level, parent, occurrence,
// count, the hooks that are set (where each is defined, the layouts that
// wrapped it, the control columns it reads) and the query files each
// resolves to (a patch file with the regions it replaces, over the file or
// base query it patches), and its fields as the writer reads them; last the
// registers of the field table no step names. The same layout gives the
// same text. Throws EfdError when a register's query is not found.
#include "LayoutDef.h"

#include <QString>

namespace efd {

QString listagemLeiaute(const LayoutDef& layout);

// The text of every query the layout prepares from its definition, as it
// resolves: the run checks', each register's in file order (with its hooks)
// and the report sections'. Throws as listagemLeiaute.
QString listagemConsultas(const LayoutDef& layout);

} // namespace efd
