#pragma once
// The printed inconsistency report of an EFD run (A4, no title or page
// bands): one group per section title, its header the title (bold,
// right-aligned), a rule and the section's four captions; one detail line per
// row (code, name, detail, state); its footer "Numero de inconsistências
// encontradas: " and the sum of the group's contador, between rules.
//
// `linhas` is an efd::InconsistenciasModel (or any model with its column
// names); it is not owned and must outlive the report.
#include <memory>

class QAbstractItemModel;

namespace kreport {
class Report;
}

std::unique_ptr<kreport::Report> RB_Inscricao(QAbstractItemModel* linhas);
