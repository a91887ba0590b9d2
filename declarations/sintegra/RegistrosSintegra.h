#pragma once
// The record types of the Sintegra file (Convênio ICMS 57/95), 126 bytes
// each: 10, 11, 50, 51, 53, 54, 61, 70, 71, 74, 75, 76, 77, 85, 86, the
// subtypes of 88 (Mato Grosso do Sul: "88-01", "88-02", "88ST", "88SME",
// "88SMS", "88EC", "88SF"; São Paulo's GRF: "88C", "88D", "88E", "88T",
// "88M") and the trailer 90. The numbered records read their fields from
// the columns CAMPO01, CAMPO02, ...; the GRF subtypes and 90 from named
// columns.
#include <declarations/common/TabelaRegistros.h>

namespace sintegra {

const decl::TabelaRegistros& registrosSintegra();

// The record type a line is counted under in record 90: "88" for every
// subtype, else the type itself.
QString tipoContado(const QString& tipo);

// The types record 90 totals, in the manual's order (10, 11 and 90 count
// only in the total of "99").
const QStringList& tiposTotalizados();

} // namespace sintegra
