#pragma once
// The host's connection parameters, handed over as rows of korva.korva_session.
#include <QString>

// The rows whose name begins with "*BDE*", in n_value order, as lines
// "name=value" with "*BDE*" removed from the name, each line ended by CR LF.
// Deletes exactly the rows it read. Throws kdb::DbError.
QString LeParametrosSessao();
