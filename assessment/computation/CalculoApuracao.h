#pragma once
// The computation of an assessment ("&Apurar"), headless: the database
// procedures that write the automatic lines and the per-state rows (FEEF,
// FUNDERSUL from March 2019, FUNDEINFRA, ICMS ST, DIFAL/FCP, presumed
// credit), the IPI row and the computing stamp.
//
// The whole run is one transaction, stamped (USUARIO_APURACAO, DATA_APURACAO)
// at its end: a failing step rolls everything back, so a half-failed run never
// looks computed. The transaction takes the write lock before the closed test
// reads the row, so an assessment another user closes meanwhile is never
// computed. A run replaces only the procedures' own automatic lines and
// keeps the user's lines, payment data and edited due dates.
#include "DadosApuracao.h"

#include <db/Connection.h>

#include <QDate>
#include <QStringList>

class CalculoApuracao {
public:
    explicit CalculoApuracao(kdb::Connection& db);

    struct Resultado {
        // The DIFAL parameter warnings (at most one); they never abort.
        QStringList avisos;
        bool fundersulApurado = false;
    };

    // Computes the stored assessment `idApuracao` (a principal; partial id 0).
    // `vencimentoFundeinfra` is the due date shown in the FUNDEINFRA tab
    // (invalid: the lines keep theirs or get the computed one).
    // Throws RecusaApuracao for a closed assessment (nothing runs),
    // kdb::DbError or FrameworkError when a step fails (everything rolled back),
    // kdb::DbError (busy()) when another user holds the database past the wait.
    Resultado Apura(double idApuracao, const QDate& vencimentoFundeinfra = {});
    // The steps of Apura but the DIFAL warnings, on the caller's transaction,
    // which holds the write lock and commits; returns whether FUNDERSUL ran.
    bool ApuraNaTransacao(double idApuracao, const QDate& vencimentoFundeinfra);

    // Q_DiferencialAliquota: the warning about the DIFAL payment codes of the
    // book parameters, when the assessment's company has such entries.
    QStringList AvisosDiferencialAliquota(double idApuracao);

    // The procedure calls, each on the caller's transaction.
    void GerarApuracaoIcmsFeef(double codigoEmpresa, double idApuracao, double idParcial, const QDate& inicio,
                               const QDate& fim);
    // Runs only when `inicio` is on or after 1 March 2019; returns whether it ran.
    bool GerarApuracaoFundersul(double codigoEmpresa, double idApuracao, double idParcial, const QDate& inicio,
                                const QDate& fim);
    void GerarApuracaoFundeinfra(double codigoEmpresa, double idApuracao, double idParcial, const QDate& inicio,
                                 const QDate& fim, const QDate& vencimento);
    void Pr_GerarApuracaoCreditoPresumido(double codigoEmpresa, double idApuracao, double idParcial, const QDate& inicio,
                                          const QDate& fim);
    void GerarApuracaoIcmsST(double idApuracao);
    void GerarApuracaoDIFAL(double idApuracao);

    static constexpr const char* kTextoApuracaoFechada =
        "Atenção! Para Apurar o ICMS é necessario reabrir a Apuração! Por favor, verifique! ";

private:
    kdb::Connection& db_;
};
