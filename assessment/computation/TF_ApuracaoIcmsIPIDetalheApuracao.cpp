// The detail window's computation, results, payment data and closing: the
// summaries' queries and payment writes, "&Apurar", "Fechar"/"Reabrir" and the
// tax tabs of "Fechamento". The work is done by the headless classes of this
// folder; the handlers save the row first, call them on the stored row and
// reload the screen from what they stored.
#include <assessment/TF_ApuracaoIcmsIPI.h>
#include <assessment/TF_ApuracaoIcmsIPIDetalhe.h>

#include "CalculoApuracao.h"
#include "FechamentoApuracao.h"
#include "PagamentoApuracao.h"
#include "RecusaApuracao.h"
#include "ResumoApuracao.h"
#include "ResumoEstados.h"
#include "ResumoFundos.h"

#include <framework/database/TDataModule_Library.h>

#include <db/Value.h>
#include <dialogs/Dialogs.h>
#include <dialogs/SlotGuard.h>
#include <widgets/DateEditor.h>
#include <widgets/FieldBinder.h>

#include <QTabBar>
#include <QTabWidget>

namespace {

bool emEdicao(const kdb::Dataset& ds)
{
    return ds.state() == kdb::Dataset::State::Edit || ds.state() == kdb::Dataset::State::Insert;
}

void postaSeEmEdicao(kdb::Dataset& ds)
{
    if (ds.isOpen() && emEdicao(ds))
        ds.post();
}

void preencheBarra(QTabBar* bar, const kdb::Dataset& ds)
{
    const QSignalBlocker bloqueio(bar);
    while (bar->count() > 0)
        bar->removeTab(0);
    if (!ds.isOpen())
        return;
    const int uf = ds.fieldIndex(QStringLiteral("UF"));
    for (int i = 0; i < ds.rowCount(); ++i)
        bar->addTab(uf >= 0 ? ds.value(i, uf).toString() : QString::number(i + 1));
    // A hidden tab bar does not ask its layout for room when tabs come in:
    // without this it keeps the height it had with none.
    bar->updateGeometry();
}

} // namespace

void TF_ApuracaoIcmsIPIDetalhe::ligaApuracao()
{
    QryResumo.setSql(ResumoApuracao::sql());
    Q_ResumoIcmsST.setSql(ResumoEstados::sql(ResumoEstados::Tipo::IcmsSt));
    Q_ResumoDIFAL.setSql(ResumoEstados::sql(ResumoEstados::Tipo::Difal));
    Q_ResumoFCP.setSql(ResumoEstados::sql(ResumoEstados::Tipo::Fcp));
    Q_ResumoFundersul.setSql(ResumoFundos::sqlFundersul());
    Q_ResumoFundeinfra.setSql(ResumoFundos::sqlFundeinfra());

    // Posting a state's summary row writes its payment data (its own commit);
    // the summaries' cached changes themselves are never applied.
    Q_ResumoIcmsST.beforePost = [](kdb::Dataset& ds) {
        PagamentoApuracao::gravaIcmsSt(ds.connection(), ds.field(QStringLiteral("ID_APURACAO_ICMS_ST")).asDouble(),
                                       ds.field(QStringLiteral("ID_TABELA_OBRIGACAO_ICMS")).value,
                                       ds.field(QStringLiteral("CODIGO_RECEITA_EFD")).value,
                                       ds.field(QStringLiteral("DATA_VENCIMENTO_RECOLHER")).asDate());
    };
    const auto pagamentoDifal = [](kdb::Dataset& ds) {
        PagamentoApuracao::gravaDifal(ds.connection(), ds.field(QStringLiteral("ID_APURACAO_DIFAL")).asDouble(),
                                      ds.field(QStringLiteral("ID_TABELA_OBRIGACAO_ICMS")).value,
                                      ds.field(QStringLiteral("CODIGO_RECEITA_EFD")).value,
                                      ds.field(QStringLiteral("DATA_VENCIMENTO_RECOLHER")).asDate());
    };
    Q_ResumoDIFAL.beforePost = pagamentoDifal;
    Q_ResumoFCP.beforePost = pagamentoDifal;
    Q_ResumoFundersul.beforePost = [this](kdb::Dataset& ds) {
        ds.setField(QStringLiteral("DATA_VENCIMENTO"), kdb::isoDate(dataEditor(DBDateEdit1)));
    };
    Q_ResumoFundersul.afterPost = [](kdb::Dataset& ds) {
        PagamentoApuracao::gravaVencimentoFundersul(ds.connection(), ds.field(QStringLiteral("ID_APURACAO_ICMS_ITEM")).asDouble(),
                                                    ds.field(QStringLiteral("DATA_VENCIMENTO")).asDate());
    };

    // Leaving a fund's due date while the assessment is open stores the FUNDERSUL date.
    const auto saiVencimentoFundo = [this](QWidget*) {
        if (ReabrirOuFechar(idAtual()) != QLatin1String("Fechar") || !Q_ResumoFundersul.isOpen()
            || !emEdicao(Q_ResumoFundersul))
            return;
        Q_ResumoFundersul.setField(QStringLiteral("DATA_VENCIMENTO"), kdb::isoDate(dataEditor(DBDateEdit1)));
        Q_ResumoFundersul.post();
        Q_ResumoFundersul.edit();
    };
    binderFundersul_->setOnExit(DBDateEdit1, saiVencimentoFundo);
    binderFundeinfra_->setOnExit(DBDateEdit2, saiVencimentoFundo);
}

void TF_ApuracaoIcmsIPIDetalhe::btnApurarClick()
{
    if (!linhaAberta())
        dialogs::abortSilently();
    if (linhaFechada()) {
        dialogs::information(QString::fromUtf8(CalculoApuracao::kTextoApuracaoFechada), this);
        dialogs::abortSilently();
    }
    if (editando()) {
        const QDate inicio = linha().field(QStringLiteral("DATA_INICIAL")).asDate();
        linha().setField(QStringLiteral("ANO"), inicio.year());
        linha().setField(QStringLiteral("MES"), inicio.month());
        Grava();
        const double id = idAtual();
        const QDate vencimentoFundeinfra = dataEditor(DBDateEdit2);
        CalculoApuracao::Resultado resultado;
        try {
            resultado = CalculoApuracao(Data_Base()).Apura(id, vencimentoFundeinfra);
        } catch (const RecusaApuracao& e) {
            Altera();
            dialogs::information(e.message(), this);
            dialogs::abortSilently();
        } catch (...) {
            Altera();
            throw;
        }
        // The stamps the run stored come back into the row being edited.
        linha().refresh(QStringLiteral("ID_APURACAO_ICMS"));
        if (!linha().locate(QStringLiteral("ID_APURACAO_ICMS"), id))
            return;
        Altera();
        for (const QString& aviso : std::as_const(resultado.avisos))
            dialogs::warning(aviso, this);
    }
    if (!emEdicao(linha()) && linhaAberta())
        Altera();
    if (idAtual() != 0)
        CarregaTela();
    TabSheet4Show();
    repinta();
}

void TF_ApuracaoIcmsIPIDetalhe::btnReabrirClick()
{
    if (!linhaAberta())
        dialogs::abortSilently();
    for (kdb::Dataset* ds : {&Q_ResumoIcmsST, &Q_ResumoDIFAL, &Q_ResumoFCP, &Q_ResumoFundersul})
        postaSeEmEdicao(*ds);
    const double id = idAtual();
    FechamentoApuracao fechamento(Data_Base());
    if (ReabrirOuFechar(id) == QLatin1String("Fechar")) {
        // Closing reads the stored row: the payment data just typed is saved first.
        if (editando())
            Grava();
        try {
            fechamento.Fecha(id);
        } catch (...) {
            Altera();
            throw;
        }
    } else {
        fechamento.Reabre(id);
    }
    linha().refresh(QStringLiteral("ID_APURACAO_ICMS"));
    if (!linha().locate(QStringLiteral("ID_APURACAO_ICMS"), id))
        return;
    Altera();
    const bool aberta = ReabrirOuFechar(id) == QLatin1String("Fechar");
    dtpDataInicial->setReadOnly(!aberta);
    CarregaTela();
    TabSheet4Show();
}

void TF_ApuracaoIcmsIPIDetalhe::TabSheet4Show()
{
    if (!linhaAberta())
        return;
    const bool aberta = ApuracaoFechada(idAtual());
    const auto reabreResumo = [&](kdb::Dataset& ds, QTabBar* barra, widgets::FieldBinder* binder) {
        reabre(ds);
        if (aberta && ds.isOpen() && !ds.isEmpty())
            ds.edit();
        if (barra)
            preencheBarra(barra, ds);
        if (binder)
            binder->refresh();
        return ds.isOpen() && !ds.isEmpty();
    };
    for (kdb::Dataset* ds : {&Q_ResumoIcmsST, &Q_ResumoDIFAL, &Q_ResumoFCP, &Q_ResumoFundersul}) {
        ds->setParam(QStringLiteral("p_id_apuracao_icms"), idAtual());
        ds->setParam(QStringLiteral("id_apuracao_icms"), idAtual());
    }
    const bool temSt = reabreResumo(Q_ResumoIcmsST, tbUfST, binderST_);
    const bool temDifal = reabreResumo(Q_ResumoDIFAL, tbUfDIFAL, binderDIFAL_);
    const bool temFcp = reabreResumo(Q_ResumoFCP, tbUfFCP, binderFCP_);
    const bool temFundersul = reabreResumo(Q_ResumoFundersul, nullptr, binderFundersul_);
    const double empresa = linha().field(QStringLiteral("CODIGO_EMPRESA")).asDouble();
    const bool fundeinfra = ResumoFundos::GeraContribuicaoFundeinfra(Data_Base(), empresa);

    const auto mostra = [this](QWidget* aba, bool visivel) { cxPageControl1->setTabVisible(cxPageControl1->indexOf(aba), visivel); };
    mostra(tabIcmsST, temSt);
    mostra(tabDIFAL, temDifal);
    mostra(tabFCP, temFcp);
    mostra(tabFundersul, temFundersul);
    mostra(tabFundeinfra, fundeinfra);
    if (temSt)
        cxPageControl1->setCurrentWidget(tabIcmsST);
    else if (temDifal)
        cxPageControl1->setCurrentWidget(tabDIFAL);
    else if (fundeinfra && !temFcp && !temFundersul)
        cxPageControl1->setCurrentWidget(tabFundeinfra);
}
