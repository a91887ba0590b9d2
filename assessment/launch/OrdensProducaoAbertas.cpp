/*
 * Reads the open production orders of a period and turns such a list into the message that refuses
 * the launch. Both steps share kLimite: the read stops there by default, so the message cannot
 * tell ten orders from more and marks a full list as continued.
 */
#include "OrdensProducaoAbertas.h"

#include "../SqlResource.h"

#include <db/Query.h>
#include <db/Value.h>

OrdensProducaoAbertas::OrdensProducaoAbertas(kdb::Connection& db)
    : db_(db)
{
}

QStringList OrdensProducaoAbertas::lista(const QVariant& codigoEmpresa, const QDate& inicio, const QDate& fim,
                                         const QDate& data, int limite) const
{
    kdb::Query q(db_, assessmentSql(QStringLiteral("launch/Q_ValidaOps.sql")));
    q.setParam(QStringLiteral("DATA_INICIAL"), kdb::isoDate(inicio));
    q.setParam(QStringLiteral("DATA_FINAL"), kdb::isoDate(fim));
    q.setParam(QStringLiteral("CODIGO_EMPRESA"), codigoEmpresa);
    q.setParam(QStringLiteral("DATA"), kdb::isoDate(data));
    QStringList ordens;
    // The limit is tested before each row is taken, so no more than `limite` are read; zero gives
    // an empty list.
    for (q.open(); !q.eof() && ordens.size() < limite; q.next())
        ordens << q.field(QStringLiteral("OP")).asString();
    q.close();
    return ordens;
}

QString OrdensProducaoAbertas::mensagem(const QStringList& ordens)
{
    // Cut again here because a caller may have read with a higher limit: of twelve orders, ten are
    // named.
    QString lista = ordens.mid(0, kLimite).join(QStringLiteral(", "));
    if (ordens.size() >= kLimite)
        lista += QStringLiteral(" e mais ...");
    return QStringLiteral("Atenção! Para gerar o Arquivo EFD com a opção \"Gera Bloco K\" ativo é necessário que as "
                          "Ordens de Produção do Período da Apuração estejam Fechadas!")
        + QLatin1Char('\n') + QStringLiteral(" OPs: ") + lista;
}
