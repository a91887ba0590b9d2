#pragma once
// Block D of layout "004": the transport documents and the voided CT-e
// numbers (D100) with the items of a model "07" (D110, D120), the carriages
// of a model "08" (D130), the cargo and the notes it carries (D160, D162)
// and the analytic lines (D190); the communication documents (D500) with
// their items (D510) and analytic lines (D590). A cancelled, denied or
// voided number has no child line.
#include <efd/frame/LayoutDef.h>

namespace efd {

BlockDef blocoDEFD004();

} // namespace efd
