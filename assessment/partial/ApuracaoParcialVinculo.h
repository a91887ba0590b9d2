#pragma once
// The link of a partial assessment to its principal
// (KORVA_FIS.RELACIONAMENTO_APURACAO_ICMS, one row per partial): the row of
// the partial is pointed at the principal, or inserted (id from
// korva_fis.sq_relaciona_apuracao_icms) when it has none. Runs on the
// caller's transaction, after the partial's own row was written, so a failed
// save leaves neither. Throws kdb::DbError.
#include <db/Connection.h>

class ApuracaoParcialVinculo {
public:
    static void grava(kdb::Connection& db, double idParcial, double idPrincipal);
    // The principal of a partial; 0 when the assessment is no partial.
    static double principal(kdb::Connection& db, double idParcial);
};
