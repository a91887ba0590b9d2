#pragma once
// The query files of the declarations, compiled in as resources.
#include <QString>

namespace decl {

// The text of a query resource (":/declarations/dma/Q_Tipo00.sql"); throws
// ErroDeclaracao when it is missing.
QString carregaSql(const QString& recurso);

} // namespace decl
