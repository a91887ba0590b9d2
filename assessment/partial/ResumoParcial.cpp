/*
 * Runs ResumoApuracao's query in its partial form: liga binds all five parameters before the open,
 * and deQuery turns the opened query into the returned summary.
 */
#include "ResumoParcial.h"

#include <db/Query.h>
#include <db/Value.h>

QString ResumoParcial::sql()
{
    return ResumoApuracao::sql(true);
}

ResumoApuracao ResumoParcial::abre(kdb::Connection& db, const QDate& dataInicial, const QDate& dataFinal,
                                   double codigoEmpresa, double idParcial, double idPrincipal)
{
    kdb::Query q(db, sql());
    liga(q, kdb::isoDate(dataInicial), kdb::isoDate(dataFinal), codigoEmpresa, idParcial, idPrincipal);
    q.open();
    return ResumoApuracao::deQuery(q);
}
