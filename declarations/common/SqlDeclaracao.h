#pragma once
// The query files of the declarations, compiled in as resources.
#include <QString>

namespace decl {

// The text of a query resource (":/declarations/dma/Q_Tipo00.sql"); throws
// ErroDeclaracao when it is missing.
//
// A line that holds only
//     /*INCLUI NAME*/
// stands for the text of NAME.sql, from the query's own folder or else from
// :/declarations/common/sql, without its "--" comment lines: filters and
// joins that several queries share are written once. A fragment may include
// another. A fragment that is missing, or that includes itself, throws.
QString carregaSql(const QString& recurso);

} // namespace decl
