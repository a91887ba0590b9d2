#include "EmpresasDaDeclaracao.h"

#include "ArquivoDeclaracao.h"
#include "SqlDeclaracao.h"

#include <db/Connection.h>

namespace decl {

void preparaEmpresasDoCnpj(kdb::Connection& db, int codigoEmpresa)
{
    db.execute(QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS DECL_EMPRESA_RUN (CODIGO_EMPRESA NUMBER PRIMARY KEY)"));
    db.execute(QStringLiteral("DELETE FROM DECL_EMPRESA_RUN"));
    db.execute(QStringLiteral("INSERT INTO DECL_EMPRESA_RUN (CODIGO_EMPRESA) "
                              "SELECT E.CODIGO_EMPRESA FROM KORVA_FIS.EMPRESA E, KORVA_FIS.EMPRESA R "
                              "WHERE R.CODIGO_EMPRESA = :CODIGO_EMPRESA "
                              "AND (E.CODIGO_EMPRESA = R.CODIGO_EMPRESA "
                              "     OR (TRIM(IFNULL(R.CGC, '')) <> '' AND TRIM(E.CGC) = TRIM(R.CGC)))"),
               {{QStringLiteral("CODIGO_EMPRESA"), codigoEmpresa}});
}

void registraEmitidasDepoisDoMes(kdb::Connection& db, ArquivoDeclaracao& arquivo, const QString& registro,
                                 const kdb::Params& p)
{
    kdb::Query emitidas(db, carregaSql(QStringLiteral(":/declarations/common/sql/Q_EmitidasDepoisDoMes.sql")));
    emitidas.setParams(p);
    emitidas.open();
    arquivo.registraEmitidasDepois(registro, emitidas);
}

} // namespace decl
