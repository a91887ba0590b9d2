#pragma once
// A pipelined function of the ERP as a table-valued function: an eponymous
// virtual table whose hidden columns are the function's arguments,
//
//   SELECT ... FROM NAME(:arg1, :arg2, ...)
//
// answered by one SELECT over the stand-in's tables, run at every call with
// the arguments as ?1, ?2, ... (an argument left out is Null).
#include <QString>

#include <vector>

struct sqlite3;

namespace erp {

struct TabelaFuncao {
    const char* nome;
    // The visible columns, in the order of the SELECT's columns.
    std::vector<const char*> colunas;
    std::vector<const char*> argumentos;
    // A call whose first `obrigatorios` arguments are not all given (or are
    // Null) gives no rows.
    int obrigatorios;
    QString sql;
};

// Registers the function on the connection; `funcao` must outlive it.
// Throws ErpError when SQLite refuses the name.
void registraTabelaFuncao(sqlite3* db, const TabelaFuncao& funcao);

} // namespace erp
