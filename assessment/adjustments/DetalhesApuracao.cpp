#include "DetalhesApuracao.h"

#include "LinksDetalhes.h"
#include "TF_ApuracaoICMSCadHistorico.h"

#include <assessment/TF_ApuracaoIcmsIPIDetalhe.h>
#include <assessment/computation/TF_ApuracaoIcmsIPIDetalheFechamento.h>

#include <dialogs/SlotGuard.h>

#include <QAbstractButton>
#include <QTabBar>

#include <memory>

namespace {

bool emEdicao(const kdb::Dataset& ds)
{
    return ds.state() == kdb::Dataset::State::Edit || ds.state() == kdb::Dataset::State::Insert;
}

double idDaLinha(const kdb::Dataset& ds, const QString& coluna)
{
    return ds.isOpen() && !ds.isEmpty() && ds.recNo() >= 0 ? ds.field(coluna).asDouble() : 0;
}

} // namespace

namespace DetalhesApuracao {

void liga(TF_ApuracaoIcmsIPIDetalhe* janela, TF_ApuracaoIcmsIPIDetalheFechamento* fechamento)
{
    for (const LinkDetalhes& l : linksDetalhes(LinkDetalhes::Janela::Detalhe)) {
        auto* botao = fechamento->findChild<QAbstractButton*>(l.nomeBotao());
        if (!botao)
            continue;
        dialogs::connectGuarded(botao, &QAbstractButton::clicked, fechamento,
            [janela, fechamento, l](bool) { abre(janela, fechamento, l); });
    }
}

void abre(TF_ApuracaoIcmsIPIDetalhe* janela, TF_ApuracaoIcmsIPIDetalheFechamento* fechamento,
    const LinkDetalhes& link)
{
    using O = LinkDetalhes::Origem;
    if (!janela->linhaAberta())
        return;
    if (link.gravaAntes() && emEdicao(janela->linha())) {
        janela->Grava();
        janela->Altera();
    }
    kdb::Dataset* resumo = link.origem == O::LinhaST ? &janela->Q_ResumoIcmsST
        : link.origem == O::LinhaDIFAL               ? &janela->Q_ResumoDIFAL
        : link.origem == O::LinhaFCP                 ? &janela->Q_ResumoFCP
                                                     : nullptr;
    const QString colunaId = link.origem == O::LinhaST ? QStringLiteral("ID_APURACAO_ICMS_ST")
                                                       : QStringLiteral("ID_APURACAO_DIFAL");
    const double empresa = janela->linha().field(QStringLiteral("CODIGO_EMPRESA")).asDouble();
    const double id = resumo ? idDaLinha(*resumo, colunaId) : janela->idAtual();
    // The state's typed payment data is written before its summary is read again.
    if (resumo && resumo->isOpen() && emEdicao(*resumo))
        resumo->post();
    {
        auto cadastro = std::make_unique<TF_ApuracaoICMSCadHistorico>(
            janela, link.nomeTipo(), link.legenda(), empresa, id, 0);
        F_ApuracaoICMSCadHistorico = cadastro.get();
        try {
            cadastro->ShowModal();
        } catch (...) {
            F_ApuracaoICMSCadHistorico = nullptr;
            throw;
        }
        F_ApuracaoICMSCadHistorico = nullptr;
    }
    if (!resumo) {
        janela->reabre(janela->QryResumo);
        janela->repinta();
        return;
    }
    // The tax tabs read their summaries again; the state stays the one chosen.
    fechamento->TabSheet4Show();
    QTabBar* barra = link.origem == O::LinhaST ? fechamento->tbUfST
        : link.origem == O::LinhaDIFAL         ? fechamento->tbUfDIFAL
                                               : fechamento->tbUfFCP;
    for (int i = 0; i < resumo->rowCount(); ++i)
        if (resumo->value(i, resumo->fieldIndex(colunaId)).toDouble() == id) {
            barra->setCurrentIndex(i);
            break;
        }
    fechamento->refreshResumos();
}

} // namespace DetalhesApuracao
