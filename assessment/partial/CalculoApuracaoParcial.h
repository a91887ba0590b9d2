#pragma once
// The computation of a partial assessment ("&Apurar" of the partial window),
// headless, on the stored rows (the window saves the partial first). It
// reuses the principal's steps (CalculoApuracao) with the partial's id as the
// partial argument and the partial's period.
//
// Apura: in one transaction the FEEF, FUNDEINFRA and presumed-credit lines,
// the partial's IPI row, its ICMS ST and DIFAL/FCP rows and the computing
// stamp of the PARTIAL (USUARIO_APURACAO, DATA_APURACAO); the principal is
// left untouched. Conclui: the checks that follow (a previous assessment
// closed after this computation, the payment data of every amount due), then
// in one transaction the results of the summary copied into the partial's
// row, its IPI row and the totals of its per-state rows (ST, DIFAL and FCP
// apart, with the principal's formulas). A refusal of Conclui leaves what
// Apura stored.
#include <assessment/computation/CalculoApuracao.h>
#include <assessment/computation/DadosApuracao.h>

#include <db/Connection.h>

#include <QDate>

class CalculoApuracaoParcial {
public:
    explicit CalculoApuracaoParcial(kdb::Connection& db);

    struct Resultado {
        double idPrincipal = 0;
        // The principal was never computed: the window runs its computation next.
        bool principalNuncaApurada = false;
    };

    // `vencimentoIcms`: the partial's ICMS due date shown in its window; the
    // FUNDEINFRA lines fall due then, or `hoje` when it holds no date.
    // Throws RecusaApuracao for a closed partial (nothing runs), FrameworkError
    // for an assessment that is no partial, kdb::DbError (everything rolled back).
    Resultado Apura(double idParcial, const QDate& vencimentoIcms, const QDate& hoje);

    // Throws FrameworkError with the text the user reads; nothing written then.
    void Conclui(double idParcial);

    static constexpr const char* kParcialFechada =
        "Atenção! Para Apurar o ICMS é necessário reabrir a Apuração! Por favor, verifique! ";

private:
    void verificaPagamentos(const DadosApuracao& a);

    kdb::Connection& db_;
};
