#pragma once
// The computation of a partial assessment ("&Apurar" of the partial window),
// headless, on the stored rows (the window saves the partial first). It
// reuses the principal's steps (CalculoApuracao) with the partial's id as the
// partial argument and the partial's period.
//
// Apura runs two transactions, each taking the write lock before it reads:
// first the database computations (the FEEF, FUNDEINFRA and presumed-credit
// lines, the partial's ICMS ST and DIFAL/FCP rows), which stay, so that the
// user can give the payment data of the states they list; then, together,
// the computing stamp of the PARTIAL (USUARIO_APURACAO, DATA_APURACAO), the
// checks (a previous assessment closed after this computation, the payment
// data of every amount due), the results of the summary copied into the
// partial's row, its IPI row, the totals of its per-state rows (ST, DIFAL
// and FCP apart, with the principal's formulas) and the principal's whole
// computation when it was never computed. A refusal of the checks rolls the
// second back: a refused run leaves no stamp and no results.
#include <assessment/computation/CalculoApuracao.h>
#include <assessment/computation/DadosApuracao.h>

#include <db/Connection.h>

#include <QDate>
#include <QStringList>

class CalculoApuracaoParcial {
public:
    explicit CalculoApuracaoParcial(kdb::Connection& db);

    struct Resultado {
        double idPrincipal = 0;
        // The principal had never been computed: this run computed it too.
        bool principalApurada = false;
        // The principal's DIFAL warnings, when it was computed.
        QStringList avisos;
    };

    // `vencimentoIcms`: the partial's ICMS due date shown in its window; the
    // FUNDEINFRA lines fall due then, or `hoje` when it holds no date.
    // `vencimentoFundeinfraPrincipal`: the principal's FUNDEINFRA due date
    // (its detail window's), for a principal computed by this run.
    // Throws RecusaApuracao for a closed partial (nothing runs), FrameworkError
    // for an assessment that is no partial and for the refusals of the checks
    // (the text the user reads), kdb::DbError.
    Resultado Apura(double idParcial, const QDate& vencimentoIcms, const QDate& hoje,
                    const QDate& vencimentoFundeinfraPrincipal = {});

    // The checks and the copy of the results alone, in a transaction of their
    // own. Throws FrameworkError with the text the user reads; nothing written then.
    void Conclui(double idParcial);

    static constexpr const char* kParcialFechada =
        "Atenção! Para Apurar o ICMS é necessário reabrir a Apuração! Por favor, verifique! ";

private:
    // The checks and the copy of the results, on the caller's transaction.
    void concluiNaTransacao(double idParcial);
    void verificaPagamentos(const DadosApuracao& a);

    kdb::Connection& db_;
};
