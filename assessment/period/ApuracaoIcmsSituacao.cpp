#include "ApuracaoIcmsSituacao.h"

ApuracaoIcmsSituacao::ApuracaoIcmsSituacao(kdb::Connection& connection)
    : db_(connection)
{
}

bool ApuracaoIcmsSituacao::Fechada(double idApuracao)
{
    // An empty text counts as no date, as Oracle stores '' as Null.
    const QVariant n = db_.selectValue(
        QStringLiteral("SELECT COUNT(*) FROM KORVA_FIS.APURACAO_ICMS"
                       " WHERE ID_APURACAO_ICMS = :ID AND nullif(trim(DATA_FECHAMENTO), '') IS NOT NULL"),
        { { QStringLiteral("ID"), idApuracao } });
    return n.toInt() > 0;
}

QString ApuracaoIcmsSituacao::ReabrirOuFechar(double idApuracao)
{
    return Fechada(idApuracao) ? QStringLiteral("Reabrir") : QStringLiteral("Fechar");
}

bool ApuracaoIcmsSituacao::EParcial(double idApuracao)
{
    return db_.selectValue(QStringLiteral("SELECT COUNT(*) FROM KORVA_FIS.RELACIONAMENTO_APURACAO_ICMS"
                                          " WHERE ID_APURACAO_ICMS_PARCIAL = :ID"),
                  { { QStringLiteral("ID"), idApuracao } })
               .toInt()
        > 0;
}

int ApuracaoIcmsSituacao::QuantidadeParciais(double idApuracao)
{
    return db_
        .selectValue(QStringLiteral("SELECT COUNT(*) FROM KORVA_FIS.RELACIONAMENTO_APURACAO_ICMS"
                                    " WHERE ID_APURACAO_ICMS_PRINCIPAL = :ID"),
            { { QStringLiteral("ID"), idApuracao } })
        .toInt();
}
