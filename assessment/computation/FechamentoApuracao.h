#pragma once
// Closing and reopening an assessment, headless, on the stored row (the
// window saves the row it edits first).
//
// Closing checks the periods, the computation and the payment data, then in
// one transaction stamps the row (DATA_FECHAMENTO, USUARIO_FECHAMENTO),
// freezes the ICMS results of the summary into it, writes the IPI row and the
// ST, DIFAL and FCP totals, and closes the partial assessments with the same
// stamps. Reopening clears the stamps of the assessment and its partials, in
// the assessment and IPI tables, in one transaction. Each transaction takes
// the database's write lock before its checks read anything, so two users
// closing and reopening at once run one after the other (the second waits
// for the busy timeout, then gets kdb::DbError busy()). Every refusal throws
// FrameworkError with the text the user reads and writes nothing.
#include "DadosApuracao.h"

#include <framework/core/FrameworkError.h>

#include <db/Connection.h>

#include <QDate>
#include <QString>

// The refusal of a closing for a payment field left empty: which tax, state
// and field, so that the window can show it.
class FaltaPagamento : public FrameworkError {
public:
    enum class Imposto { Proprio, IcmsSt, Difal, Fcp };
    enum class Campo { Obrigacao, Receita, Vencimento };

    FaltaPagamento(const QString& message, Imposto qual, const QString& estado, Campo falta)
        : FrameworkError(message)
        , imposto(qual)
        , uf(estado)
        , campo(falta)
    {
    }

    Imposto imposto;
    QString uf; // empty for the company's own ICMS
    Campo campo;
};

class FechamentoApuracao {
public:
    explicit FechamentoApuracao(kdb::Connection& db);

    // Another assessment of the company (TIPO 'P', partials included) that ends
    // before `dataInicial` and is still open.
    bool ExisteApuracaoAnterior(const DadosApuracao& a, const QDate& dataInicial);
    // Another assessment of the company that starts after `dataFinal` and is closed.
    bool ExisteApuracaoPosterior(const DadosApuracao& a, const QDate& dataFinal);
    // Another assessment that ends before this one starts and was closed after
    // this one's last computation (none while it was never computed).
    bool ExisteApuracaoAnteriorDataFechamento(const DadosApuracao& a);

    void Fecha(double idApuracao);
    void Reabre(double idApuracao);
    // btnReabrirClick's choice by the stored state: closes an open assessment,
    // reopens a closed one; returns the caption that follows ("Reabrir" or "Fechar").
    QString FechaOuReabre(double idApuracao);

    static constexpr const char* kAnterioresEmAberto = "Operação não permitida! Existem períodos anteriores em aberto.";
    static constexpr const char* kNuncaApurada = "Operação não permitida! Por favor apure o período antes de fechá-lo.";
    static constexpr const char* kApurarNovamente =
        "Operação não permitida! Por favor apure novamente o período pois existem lançamentos anteriores fechados após"
        " a apuração atual.";
    static constexpr const char* kJaFechada = "Operação não permitida! A apuração já está fechada.";
    static constexpr const char* kReabrirAntes2012 =
        "Operação não permitida! Só é possível reabrir a apuração apartir do ano de 2012.";
    static constexpr const char* kPosterioresFechados =
        "Operação não permitida! Existem períodos de apuração posterior ao atual já fechados.";

private:
    kdb::Connection& db_;
};
