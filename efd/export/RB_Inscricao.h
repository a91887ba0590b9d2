#pragma once
// The printed inconsistency report of an EFD run (A4, no title or page
// bands): one group per section title, its header the title (bold,
// right-aligned), a rule and the section's four captions; one detail line per
// row (code, name, detail, state), its texts wrapped in columns as wide as
// the rows' texts need (widths shared by what each lacks when they do not
// all fit the page, never narrower than a column's widest word); its footer "Numero de inconsistências
// encontradas: " and the sum of the group's contador, between rules.
//
// `linhas` is an efd::InconsistenciasModel (or any model with its column
// names), read here for the widths; it is not owned and must outlive the
// report, unchanged.
#include <memory>

class QAbstractItemModel;

namespace kreport {
class Report;
}

std::unique_ptr<kreport::Report> RB_Inscricao(QAbstractItemModel* linhas);
