#pragma once
// An ERP pipelined function as a table-valued function of SQLite (an
// eponymous virtual table of the function's name) whose rows are those of one
// query of the stand-in:
//
//   SELECT ... FROM KORVA_X.PKG_Y.PPL_Z(:A, :B)
//
// The visible columns are the query's, in its order; the arguments follow as
// hidden columns and reach the query as ?1, ?2 ... (one left out as Null).
// Without its first `obrigatorios` arguments the function has no rows. The
// rows are read whole when the cursor is filtered.
#include <sqlite3.h>

#include <vector>

namespace erp {

struct FuncaoTabela {
    const char* nome;
    std::vector<const char*> colunas;
    std::vector<const char*> argumentos;
    int obrigatorios;
    const char* sql;
};

// Registers the function on the connection; throws ErpError when SQLite refuses it.
void registraFuncaoTabela(sqlite3* db, const FuncaoTabela& funcao);

} // namespace erp
