#pragma once
// The records of the DIEF of Pará, all of type "88" with a subtype: 10 the
// declarant and its header, 11 the figures per CFOP, 12 to 15 the zero block
// and the previous year's expenses and stock, 18 to 20 the assessment
// summary, 21 annex III, 23 annex II. A record is named by type and subtype
// ("8810"). Every amount is cents zero-filled to 14 digits.
#include <declarations/common/TabelaRegistros.h>

namespace dief {

// Positions of the previous year's records: 8813 holds the expense codes 1
// to 10, 8814 and 8815 the stock codes 1 to 3, each followed by V_TOTAL.
constexpr int kCodigosDespesa = 10;
constexpr int kCodigosEstoque = 3;
// The stock code that 8814 and 8815 list but leave out of V_TOTAL.
constexpr int kEstoqueForaDoTotal = 3;

const decl::TabelaRegistros& registrosDIEF();

// "V_VALUE_01" ...: the field of the code at position n (1-based).
QString campoCodigo(int n);

// The text of one of the DIEF's query files (declarations/dief/sql/).
QString sqlDIEF(const QString& componente);

} // namespace dief
