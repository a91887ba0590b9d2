#pragma once
// Block C of layout "004": the notes of the period and the voided NF-e
// numbers (C100), each with its text (C110) and, under it, the note it
// refers to (C113) and the coupons it stands for (C114); its imports (C120),
// services (C130), title (C140, C141), carriage (C160), items (C170, C172)
// and analytic lines (C190). A cancelled, denied or voided number has no
// child line. Then the consumer notes (C300 to C321 for profile "B", C350 to
// C390 for profile "A"), the fiscal printers' Z reductions (C400 to C490)
// and the utility bills (C500 to C590), all only beside a C100 line.
#include <efd/frame/LayoutDef.h>

namespace efd {

BlockDef blocoCEFD004();

} // namespace efd
