/*
 * Finds ICMS history rows by the code a user typed, or lets the user pick one in the shared search
 * window. Callers pass a picked id back through le() to get its description, and show
 * mensagemInvalido() when le() finds nothing.
 */
#include "HistoricoCreditoPresumido.h"

#include <assessment/SqlResource.h>
#include <framework/windows/TF_PesquisaGlobal5.h>

#include <db/Query.h>

#include <memory>

HistoricoCreditoPresumido::Resultado HistoricoCreditoPresumido::le(kdb::Connection& db, const QString& codigo)
{
    // The match is on text: id 7 is found by " 7 " after trimming, but not by "007".
    kdb::Query q(db, QStringLiteral("SELECT id_historico_icms, descricao, codigo_subitem, descricao_fundamentacao_legal"
                                    " FROM KORVA_FIS.HISTORICO_ICMS WHERE CAST(id_historico_icms AS TEXT) = :ID"));
    q.setParam(QStringLiteral("ID"), codigo.trimmed());
    q.open();
    Resultado r;
    if (q.eof())
        return r;
    r.encontrado = true;
    r.descricao = q.field(QStringLiteral("descricao")).asString();
    return r;
}

QString HistoricoCreditoPresumido::mensagemInvalido(const QString& codigo)
{
    return QStringLiteral("Código Histórico ") + codigo + QStringLiteral(" inválido ou não cadastrado.");
}

QVariant HistoricoCreditoPresumido::pesquisa(QWidget* dono, int campoPadrao)
{
    // Owns a window only when no shared one exists, and frees it after the search returns.
    std::unique_ptr<TF_PesquisaGlobal5> propria;
    TF_PesquisaGlobal5* janela = F_PesquisaGlobal5;
    if (!janela) {
        propria = std::make_unique<TF_PesquisaGlobal5>(dono);
        janela = propria.get();
    }
    return janela->Open(assessmentSql(QStringLiteral("invoices/Pesquisa_HistoricoCreditoPresumido.sql")), 1, campoPadrao, 1,
                        pgWordSearch);
}
