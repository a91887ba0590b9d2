// The detail window's tab "Apuração Parcial": the partials' query and its
// hooks, the partial window, and the tab's buttons.
#include "ApuracaoParcialEdicao.h"
#include "TF_ApuracaoIcmsIPIDetalheApuracaoParcial.h"

#include <assessment/TF_ApuracaoIcmsIPIDetalhe.h>
#include <assessment/computation/TF_ApuracaoIcmsIPIDetalheFechamento.h>

#include <dialogs/Dialogs.h>
#include <dialogs/SlotGuard.h>
#include <widgets/DateEditor.h>

namespace {

bool emEdicao(const kdb::Dataset& ds)
{
    return ds.state() == kdb::Dataset::State::Edit || ds.state() == kdb::Dataset::State::Insert;
}

} // namespace

void TF_ApuracaoIcmsIPIDetalhe::ligaApuracaoParcial()
{
    ApuracaoParcialEdicao::configura(Q_ApuracaoParcial);
    F_ApuracaoIcmsIPIDetalheApuracaoParcial = new TF_ApuracaoIcmsIPIDetalheApuracaoParcial(this);

    Q_ApuracaoParcial.onNewRecord = [this](kdb::Dataset& ds) {
        ApuracaoParcialEdicao::novoRegistro(ds, linha(), linha().field(QStringLiteral("CODIGO_EMPRESA")).value);
    };
    Q_ApuracaoParcial.beforePost = [this](kdb::Dataset& ds) {
        const QString recusa = ApuracaoParcialEdicao::antesDeGravar(ds, linha().field(QStringLiteral("DATA_INICIAL")).asDate(),
                                                                    linha().field(QStringLiteral("DATA_FINAL")).asDate());
        if (!recusa.isEmpty()) {
            dialogs::error(recusa, F_ApuracaoIcmsIPIDetalheApuracaoParcial);
            dialogs::abortSilently();
        }
    };
    Q_ApuracaoParcial.beforeDelete = [](kdb::Dataset& ds) { ApuracaoParcialEdicao::antesDeExcluir(ds); };
}

void TF_ApuracaoIcmsIPIDetalhe::B_IncluiApuracaoParcialClick()
{
    if (!linhaAberta() || idAtual() == 0)
        return;
    auto* parcial = F_ApuracaoIcmsIPIDetalheApuracaoParcial;
    parcial->dtpDataInicial->setDate(linha().field(QStringLiteral("DATA_INICIAL")).asDate());
    parcial->dtpDataFinal->setDate(linha().field(QStringLiteral("DATA_FINAL")).asDate());
    if (!Q_ApuracaoParcial.isOpen()) {
        Q_ApuracaoParcial.setParam(QStringLiteral("id_apuracao_icms_principal"), idAtual());
        Q_ApuracaoParcial.open();
    }
    parcial->NovoRegistro(&Q_ApuracaoParcial);
    reabre(QryResumo);
    Q_ApuracaoParcial.setParam(QStringLiteral("id_apuracao_icms_principal"), idAtual());
    reabre(Q_ApuracaoParcial);
    fechamento->refreshResumos();
}

void TF_ApuracaoIcmsIPIDetalhe::B_ModificaApuracaoParcialClick()
{
    if (!Q_ApuracaoParcial.isOpen() || Q_ApuracaoParcial.isEmpty())
        return;
    F_ApuracaoIcmsIPIDetalheApuracaoParcial->AlteraRegistro(&Q_ApuracaoParcial);
    reabre(QryResumo);
    Q_ApuracaoParcial.setParam(QStringLiteral("id_apuracao_icms_principal"), idAtual());
    reabre(Q_ApuracaoParcial);
    fechamento->refreshResumos();
}

void TF_ApuracaoIcmsIPIDetalhe::B_ExcluiApuracaoParcialClick()
{
    if (!Q_ApuracaoParcial.isOpen() || Q_ApuracaoParcial.isEmpty() || emEdicao(Q_ApuracaoParcial))
        return;
    F_ApuracaoIcmsIPIDetalheApuracaoParcial->ExcluiRegistro(&Q_ApuracaoParcial, true);
    reabre(QryResumo);
    Q_ApuracaoParcial.setParam(QStringLiteral("id_apuracao_icms_principal"), idAtual());
    reabre(Q_ApuracaoParcial);
    fechamento->refreshResumos();
}
