#pragma once
// The record types of the GIA files as data.
//
// Record text (the pre-formatted import file of the São Paulo GIA program,
// layout 0210): CR01 master, CR05 header, CR10 per CFOP, CR14 interstate
// detail, CR18 free-trade-zone sales, CR20 occurrences, CR25 to CR28
// reimbursement detail, CR30 DIPAM-B, CR31 exports. The counters (Q05 ...
// Q31) are whole numbers of 4 digits: a count above 9999 raises.
//
// Fixed records of Mato Grosso do Sul: 00, 01, 02, 03, 04 and 51, each
// after the common prefix (registration, reference year and months, type).
#include <declarations/common/TabelaRegistros.h>

namespace gia {

enum class Geracao { Nova0210, Anterior };

const decl::TabelaRegistros& registrosTexto(Geracao geracao);
const decl::TabelaRegistros& registrosMS();

} // namespace gia
