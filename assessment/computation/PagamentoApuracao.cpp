#include "PagamentoApuracao.h"

#include <db/Transaction.h>
#include <db/Value.h>

namespace {

QVariant data(const QDate& d)
{
    return d.isValid() ? QVariant(kdb::isoDate(d)) : QVariant();
}

// Empty text and 0 are no code.
QVariant codigo(const QVariant& v)
{
    if (v.isNull() || !v.isValid() || v.toString().trimmed().isEmpty())
        return {};
    return v;
}

void grava(kdb::Connection& db, const QString& sql, double id, const QVariant& obrigacao, const QVariant& receita,
           const QDate& vencimento)
{
    kdb::Transaction t(db);
    db.execute(sql, {{QStringLiteral("ID"), id},
                     {QStringLiteral("OBRIGACAO"), codigo(obrigacao)},
                     {QStringLiteral("RECEITA"), codigo(receita)},
                     {QStringLiteral("VENCIMENTO"), data(vencimento)}});
    t.commit();
}

} // namespace

void PagamentoApuracao::gravaIcmsSt(kdb::Connection& db, double idApuracaoIcmsSt, const QVariant& idTabelaObrigacao,
                                    const QVariant& codigoReceita, const QDate& dataVencimento)
{
    grava(db,
          QStringLiteral("UPDATE KORVA_FIS.APURACAO_ICMS_ST SET DATA_VENCIMENTO_RECOLHER = :VENCIMENTO,"
                         " CODIGO_RECEITA_EFD = :RECEITA, ID_TABELA_OBRIGACAO_ICMS = :OBRIGACAO"
                         " WHERE ID_APURACAO_ICMS_ST = :ID"),
          idApuracaoIcmsSt, idTabelaObrigacao, codigoReceita, dataVencimento);
}

void PagamentoApuracao::gravaDifal(kdb::Connection& db, double idApuracaoDifal, const QVariant& idTabelaObrigacao,
                                   const QVariant& codigoReceita, const QDate& dataVencimento)
{
    grava(db,
          QStringLiteral("UPDATE KORVA_FIS.APURACAO_DIFAL SET DATA_VENCIMENTO_RECOLHER = :VENCIMENTO,"
                         " CODIGO_RECEITA_EFD = :RECEITA, ID_TABELA_OBRIGACAO_ICMS = :OBRIGACAO"
                         " WHERE ID_APURACAO_DIFAL = :ID"),
          idApuracaoDifal, idTabelaObrigacao, codigoReceita, dataVencimento);
}

void PagamentoApuracao::gravaVencimentoFundersul(kdb::Connection& db, double idApuracaoIcmsItem, const QDate& dataVencimento)
{
    kdb::Transaction t(db);
    db.execute(QStringLiteral("UPDATE KORVA_FIS.APURACAO_ICMS_ITEM SET DATA_VENCIMENTO = :VENCIMENTO"
                              " WHERE ID_APURACAO_ICMS_ITEM = :ID"),
               {{QStringLiteral("ID"), idApuracaoIcmsItem}, {QStringLiteral("VENCIMENTO"), data(dataVencimento)}});
    t.commit();
}
