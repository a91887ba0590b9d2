#pragma once
// The text of a layout as it resolves, patches folded: its COD_VER and newer
// neighbour, scope, keys cleared, line style, window, query folders, run
// checks, report sections and 1010 indicators; then block by block its steps
// in file order, each family's registers with level, parent, occurrence,
// count, the hooks that are set and the query file each resolves to (a
// section after "#"; a patch file with the regions it replaces, over the file
// it patches), and its fields as the writer reads them; last the
// registers of the field table no step names. The same layout gives the
// same text. Throws EfdError when a register's query is not found.
#include "LayoutDef.h"

#include <QString>

namespace efd {

QString listagemLeiaute(const LayoutDef& layout);

} // namespace efd
