#pragma once
// The state-fund summaries of an assessment: FUNDERSUL (Q_ResumoFundersul,
// one row per fund line) and FUNDEINFRA (Q_ResumoFundeinfra, at most one
// row), and whether the company collects FUNDEINFRA at all.
#include <db/Connection.h>

#include <QDate>
#include <QString>
#include <QVariant>

#include <vector>

class ResumoFundos {
public:
    struct LinhaFundersul {
        double idApuracaoIcmsItem = 0;
        QDate dataVencimento;
        double valor = 0;
        QString idTabelaObrigacaoIcms; // the book parameters' code, else "90"
        QString codigoReceitaEfd;      // else "910"
    };
    struct Fundeinfra {
        bool existe = false;
        QDate dataVencimento;
        QVariant valor; // Null when no line matches
    };

    // Throw kdb::DbError.
    static std::vector<LinhaFundersul> fundersul(kdb::Connection& db, double idApuracao);
    static Fundeinfra fundeinfra(kdb::Connection& db, double idApuracao, double codigoEmpresa, const QDate& dataInicial,
                                 const QDate& dataFinal);
    // GeraContribuicaoFundeinfra: GERAR_CONTRIBUICAO_FUNDEINFRA (empty as 0) of
    // the company's KORVA_VEN.PARAMETROS row is 1; false without a row.
    static bool GeraContribuicaoFundeinfra(kdb::Connection& db, double codigoEmpresa);

    // The texts of the query files (the window's datasets use them).
    static QString sqlFundersul();
    static QString sqlFundeinfra();
};
