#pragma once
// Deleting a partial assessment with everything that hangs on it, on the
// caller's transaction: its payable titles with all their cost rows (refused
// while one of them is settled: paid or with a payment date), the principal's
// copies of its lines, its lines of every origin with their documents and
// extra data, its IPI, ICMS ST and DIFAL/FCP rows with their lines, and its
// link. The assessment row itself goes last (exclui) or by the caller's
// dataset (removeDependentes, from a before-delete).
#include <db/Connection.h>

#include <QString>

class ExclusaoApuracaoParcial {
public:
    // Throws FrameworkError (a settled title; nothing deleted) or kdb::DbError.
    static void removeDependentes(kdb::Connection& db, double idParcial);
    // The dependants and the row, in one transaction (started when none is active).
    static void exclui(kdb::Connection& db, double idParcial);

    static constexpr const char* kTituloBaixado =
        "Operação não permitida! A apuração parcial possui título a pagar já baixado no financeiro.";
};
