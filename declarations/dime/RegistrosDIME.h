#pragma once
// The record types of the DIME of Santa Catarina, one line each: 20 the
// accountant, 21 the declarant and its answers, 22/23 entries and exits by
// CFOP, item lines (24, 25, 26, 30, 32, 51, 80 to 84: item code and
// amount), 33 the payments, 46/47 the user's credits and purchases, 49/50
// entries and exits by state, 98 and 99 the closing counts.
#include <declarations/common/TabelaRegistros.h>

#include <QList>
#include <QString>

namespace dime {

const decl::TabelaRegistros& registrosDIME();

// The quadro a record type carries ("20" and "98"/"99" have two blanks).
QString quadroDe(const QString& tipo);

// The item codes of an item-line record, in file order.
QList<QString> itensDe(const QString& tipo);

} // namespace dime
