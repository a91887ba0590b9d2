#pragma once
// The stored row of an assessment (KORVA_FIS.APURACAO_ICMS) as the
// computation and the closing read it: identity, period, payment data and
// stamps. The windows save the row they edit before calling either.
#include <db/Connection.h>

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>

struct DadosApuracao {
    double id = 0;
    double codigoEmpresa = 0;
    QString tipo;
    QDate dataInicial;
    QDate dataFinal;
    // ICMS payment data
    QVariant idTabelaObrigacaoIcms;
    QVariant codigoReceitaEfd;
    QVariant dataVencimentoRecolher;
    // stamps
    QString usuarioApuracao;
    QDateTime dataApuracao;
    QString usuarioFechamento;
    QDateTime dataFechamento;
    // Closed exactly when DATA_FECHAMENTO is set; computed when DATA_APURACAO is.
    bool fechada = false;
    bool apurada = false;

    // Reads the row; throws FrameworkError when there is none, kdb::DbError on
    // a database error.
    static DadosApuracao le(kdb::Connection& db, double idApuracao);
};
