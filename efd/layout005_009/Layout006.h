#pragma once
// The EFD ICMS/IPI layout "006" (July to December 2012) as a patch of "007":
// its window without the unit-value choice (products at their production
// cost) and without the company's 1010 switch, table 006 (no C465; ECF_FAB
// of 20; 0100's e-mail optional; 1400's COD_ITEM), the fiscal-printer and
// utility-bill families of block C only in a month with C100 documents,
// G140 bound by the document alone, and the queries of sql006/ looked up
// first (IND_ATIV "0", coupons by the printer's series, CT-e keys from the
// freight records, the materials module's voided CT-e ranges). 1010 is
// written as "007" writes it.
#include <efd/frame/LayoutDef.h>

#include <QString>

namespace efd {

// The resource folder of the query components of layout "006".
QString pastaSql006();

LayoutDef layout006();

} // namespace efd
