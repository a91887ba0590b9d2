#pragma once
// The EFD ICMS/IPI layout "009" (2015) as a patch of "010": no C101, D101
// nor E300 to E316; the C800 family and 1600 not written (1010's IND_CART
// "N"); no participant passes of C100 and C160; D110 and D120 for model 07
// only; block K and 0210 only when the assessment's gera_bloco_k is 1 (no
// K001 nor K990 otherwise); its own queries in sql009/ looked up first.
#include <efd/frame/LayoutDef.h>

#include <QString>

namespace efd {

// The resource folder of the query components of layout "009".
QString pastaSql009();

LayoutDef layout009();

} // namespace efd
