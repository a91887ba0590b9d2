#pragma once
// The record types of the DMA of Bahia (layout year "2000"), one line each:
// 00 header, 01 declarant, 08 to 17 the month's figures per state
// registration, 21 and 22 the accountant, 99 the trailer.
#include <declarations/common/TabelaRegistros.h>

namespace dma {

const decl::TabelaRegistros& registrosDMA();

} // namespace dma
