#include "TF_ApuracaoIcmsIPIDetalhe.h"

#include "SqlResource.h"
#include "TF_ApuracaoIcmsIPI.h"
#include "TF_ApuracaoIcmsIPIDetalheBlocoK.h"
#include "controls/DbLabel.h"
#include "controls/DbRadioGroup.h"
#include "invoices/CreditoPresumidoNotas.h"
#include "period/ApuracaoIcmsNovoRegistro.h"
#include "period/ApuracaoIcmsPeriodo.h"
#include "period/ApuracaoIcmsSituacao.h"
#include "period/HistoricoDevolucaoSaida.h"

#include <framework/database/TDataModule_Library.h>
#include <framework/routines/DatabaseRoutines.h>
#include <framework/routines/GridExport.h>
#include <framework/windows/TF_PesquisaGlobal5.h>

#include <db/Value.h>
#include <dialogs/Dialogs.h>
#include <dialogs/SlotGuard.h>
#include <widgets/DateEditor.h>
#include <widgets/DbGrid.h>
#include <widgets/FieldBinder.h>

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollBar>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include <memory>

TF_ApuracaoIcmsIPIDetalhe* F_ApuracaoIcmsIPIDetalhe = nullptr;

namespace {

using State = kdb::Dataset::State;

bool emEdicao(const kdb::Dataset& ds)
{
    return ds.state() == State::Edit || ds.state() == State::Insert;
}

bool vazio(const kdb::Field& f)
{
    return f.isNull() || f.asString().trimmed().isEmpty();
}

// The background of an editor: the window colour when it may be edited, the
// scroll-bar colour when not.
void pintaFundo(QWidget* w, bool editavel)
{
    QPalette p = w->palette();
    const QPalette app = QApplication::palette();
    p.setColor(QPalette::Base, editavel ? app.color(QPalette::Base) : app.color(QPalette::Button));
    w->setPalette(p);
}

void pintaTexto(QWidget* w, const QColor& cor)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Text, cor);
    p.setColor(QPalette::ButtonText, cor);
    w->setPalette(p);
}

// Fills an obligation list from Q_TabelaObrigacaoIcms (text and id).
void preencheObrigacoes(QComboBox* combo, kdb::Dataset& obrigacoes)
{
    const QVariant atual = combo->currentData();
    combo->clear();
    if (!obrigacoes.isOpen())
        return;
    const int texto = obrigacoes.fieldIndex(QStringLiteral("DESCRICAO_OBRIGACAO"));
    const int id = obrigacoes.fieldIndex(QStringLiteral("ID_TABELA_OBRIGACAO_ICMS"));
    for (int i = 0; i < obrigacoes.rowCount(); ++i)
        combo->addItem(obrigacoes.value(i, texto).toString(), obrigacoes.value(i, id));
    combo->setCurrentIndex(combo->findData(atual));
}

// F3 in an editor clicks its lookup button; focus-in runs an enter handler.
class TeclasEditor : public QObject {
public:
    TeclasEditor(QObject* parent, std::function<void(int)> teclas, std::function<void()> entrada = {})
        : QObject(parent)
        , teclas_(std::move(teclas))
        , entrada_(std::move(entrada))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && teclas_) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_F3) {
                dialogs::guarded([&] { teclas_(key); });
                return true;
            }
        } else if (event->type() == QEvent::FocusIn && entrada_) {
            dialogs::guarded([&] { entrada_(); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void(int)> teclas_;
    std::function<void()> entrada_;
};

// The shared lookup window (made by the module's start), or one of the
// window's own while it is not there; on OK the ResultField-th column.
QVariant pesquisa(QWidget* dono, const QString& sql, int resultado, int campo, int operador)
{
    std::unique_ptr<TF_PesquisaGlobal5> propria;
    TF_PesquisaGlobal5* janela = F_PesquisaGlobal5;
    if (!janela) {
        propria = std::make_unique<TF_PesquisaGlobal5>(dono);
        janela = propria.get();
    }
    return janela->Open(sql, resultado, campo, operador, pgWordSearch);
}

} // namespace

TF_ApuracaoIcmsIPIDetalhe::TF_ApuracaoIcmsIPIDetalhe(TF_ApuracaoIcmsIPI* lista)
    : TF_DetailGrid5(lista)
    , Q_EFDClassificacaoEstabelecimento(Data_Base(), assessmentSql(QStringLiteral("Q_EFDClassificacaoEstabelecimento.sql")))
    , Q_TabelaObrigacaoIcms(Data_Base(), assessmentSql(QStringLiteral("Q_TabelaObrigacaoIcms.sql")))
    , Q_UF_SAIDA(Data_Base(), totaisNotas(true, true))
    , Q_CFOP_SAIDA(Data_Base(), totaisNotas(true, false))
    , Q_UF_ENTRADA(Data_Base(), totaisNotas(false, true))
    , Q_CFOP_ENTRADA(Data_Base(), totaisNotas(false, false))
    , Q_NotaSaidaICMS(Data_Base())
    , Q_NotaEntradaICMS(Data_Base())
    , QryResumo(Data_Base())
    , Q_ResumoIcmsST(Data_Base())
    , Q_ResumoDIFAL(Data_Base())
    , Q_ResumoFCP(Data_Base())
    , Q_ResumoFundersul(Data_Base())
    , Q_ResumoFundeinfra(Data_Base())
    , Q_ApuracaoParcial(Data_Base())
    , lista_(lista)
{
    setObjectName(QStringLiteral("F_ApuracaoIcmsIPIDetalhe"));
    setWindowTitle(QStringLiteral("Apuração ICMS e IPI - Detalhe"));
    F_ApuracaoIcmsIPIDetalhe = this;
    resize(1180, 760);
    KeyPreview = true;
    for (kdb::Dataset* ds : {&Q_EFDClassificacaoEstabelecimento, &Q_TabelaObrigacaoIcms, &Q_UF_SAIDA, &Q_CFOP_SAIDA,
                             &Q_UF_ENTRADA, &Q_CFOP_ENTRADA, &QryResumo, &Q_ResumoIcmsST, &Q_ResumoDIFAL, &Q_ResumoFCP,
                             &Q_ResumoFundersul, &Q_ResumoFundeinfra})
        ds->setCachedUpdates(true);

    binder_ = new widgets::FieldBinder(&lista_->MainTable, this);
    montaTela();
    ligaControles();
    ligaApuracaoParcial();
    ligaNotas();
    FirstTabField = dtpDataInicial;
}

TF_ApuracaoIcmsIPIDetalhe::~TF_ApuracaoIcmsIPIDetalhe()
{
    if (F_ApuracaoIcmsIPIDetalhe == this)
        F_ApuracaoIcmsIPIDetalhe = nullptr;
}

void TF_ApuracaoIcmsIPIDetalhe::ligaControles()
{
    auto clique = [this](QAbstractButton* b, void (TF_ApuracaoIcmsIPIDetalhe::*h)()) {
        dialogs::connectGuarded(b, &QAbstractButton::clicked, this, [this, h](bool) { (this->*h)(); });
    };
    clique(b_entidade, &TF_ApuracaoIcmsIPIDetalhe::b_entidadeClick);
    clique(chkGeraBlocoK, &TF_ApuracaoIcmsIPIDetalhe::chkGeraBlocoKClick);
    clique(BTN_Informacao, &TF_ApuracaoIcmsIPIDetalhe::BTN_InformacaoClick);
    clique(CK_DevolucaoSaidaCredito_e110, &TF_ApuracaoIcmsIPIDetalhe::CK_DevolucaoSaidaCredito_e110Click);
    clique(CK_DevolucaoSaidaDebito_e110, &TF_ApuracaoIcmsIPIDetalhe::CK_DevolucaoSaidaDebito_e110Click);
    clique(SpB_HistoricoDevolucaoSaida, &TF_ApuracaoIcmsIPIDetalhe::SpB_HistoricoDevolucaoSaidaClick);
    clique(btnExportaExcel, &TF_ApuracaoIcmsIPIDetalhe::btnExportaExcelClick);
    clique(SpeedButton1, &TF_ApuracaoIcmsIPIDetalhe::SpeedButton1Click);
    clique(SpeedButton2, &TF_ApuracaoIcmsIPIDetalhe::SpeedButton2Click);
    clique(SpeedButton6, &TF_ApuracaoIcmsIPIDetalhe::SpeedButton6Click);
    clique(SpeedButton7, &TF_ApuracaoIcmsIPIDetalhe::SpeedButton7Click);
    clique(SpeedButton8, &TF_ApuracaoIcmsIPIDetalhe::SpeedButton8Click);
    clique(SpdB_CreditoPresumido_Debito, &TF_ApuracaoIcmsIPIDetalhe::SpdB_CreditoPresumido_DebitoClick);
    clique(SpdB_CreditoPresumido_Credito, &TF_ApuracaoIcmsIPIDetalhe::SpdB_CreditoPresumido_CreditoClick);
    clique(B_IncluiApuracaoParcial, &TF_ApuracaoIcmsIPIDetalhe::B_IncluiApuracaoParcialClick);
    clique(B_ModificaApuracaoParcial, &TF_ApuracaoIcmsIPIDetalhe::B_ModificaApuracaoParcialClick);
    clique(B_ExcluiApuracaoParcial, &TF_ApuracaoIcmsIPIDetalhe::B_ExcluiApuracaoParcialClick);
    dialogs::connectGuarded(Adiciona1, &QAction::triggered, this, [this](bool) { B_IncluiApuracaoParcial->click(); });
    dialogs::connectGuarded(Modifica1, &QAction::triggered, this, [this](bool) { B_ModificaApuracaoParcial->click(); });
    dialogs::connectGuarded(Exclui1, &QAction::triggered, this, [this](bool) { B_ExcluiApuracaoParcial->click(); });
    dialogs::connectGuarded(cxGridApuracaoParcial, &QAbstractItemView::doubleClicked, this,
                            [this](const QModelIndex&) { B_ModificaApuracaoParcial->click(); });

    dialogs::connectGuarded(rgpAtividade, &DbRadioGroup::clicked, this, [this](int) { rgpAtividadeClick(); });
    dialogs::connectGuarded(rdgBlocoKCompleto, &DbRadioGroup::clicked, this, [this](int) { rdgBlocoKCompletoClick(); });
    dialogs::connectGuarded(PageControl1, &QTabWidget::currentChanged, this, [this](int i) { PageControl1Change(i); });

    // The calendars open at the period's month.
    for (widgets::DateEditor* e : findChildren<widgets::DateEditor*>())
        e->setReferenceDate([this] { return dataEditor(dtpDataFinal); });

    binder_->setOnExit(dtpDataInicial, [this](QWidget*) { dtpDataInicialExit(); });
    binder_->setOnExit(fechamento->ddeDataVencimentoIcms, [this](QWidget*) { dtpDataInicialExit(); });
    binder_->setOnExit(edtEscritorioContabilidade, [this](QWidget*) { edtEscritorioContabilidadeExit(); });
    binder_->setOnExit(DBEdt_HistoricoDevolucaoSaida, [this](QWidget*) { DBEdt_HistoricoDevolucaoSaidaExit(); });
    dtpDataInicial->lineEdit()->installEventFilter(new TeclasEditor(this, {}, [this] { dtpDataInicialEnter(); }));
    edtEscritorioContabilidade->installEventFilter(
        new TeclasEditor(this, [this](int k) { edtEscritorioContabilidadeKeyDown(k); }));
    DBEdt_HistoricoDevolucaoSaida->installEventFilter(
        new TeclasEditor(this, [this](int k) { DBEdt_HistoricoDevolucaoSaidaKeyDown(k); }));
}

// --- state of the row -------------------------------------------------------

kdb::Dataset& TF_ApuracaoIcmsIPIDetalhe::linha() const
{
    return lista_->MainTable;
}

bool TF_ApuracaoIcmsIPIDetalhe::linhaAberta() const
{
    return linha().isOpen() && linha().recNo() >= 0;
}

bool TF_ApuracaoIcmsIPIDetalhe::inserindo() const
{
    return linha().state() == State::Insert;
}

bool TF_ApuracaoIcmsIPIDetalhe::editando() const
{
    return emEdicao(linha());
}

double TF_ApuracaoIcmsIPIDetalhe::idAtual() const
{
    return linhaAberta() ? linha().field(QStringLiteral("ID_APURACAO_ICMS")).asDouble() : 0;
}

// Closed in the database (the edit buffer does not count).
bool TF_ApuracaoIcmsIPIDetalhe::linhaFechada() const
{
    return ApuracaoIcmsSituacao(Data_Base()).Fechada(idAtual());
}

bool TF_ApuracaoIcmsIPIDetalhe::ApuracaoFechada(double idApuracao)
{
    return ApuracaoIcmsSituacao(Data_Base()).ApuracaoFechada(idApuracao);
}

QString TF_ApuracaoIcmsIPIDetalhe::ReabrirOuFechar(double idApuracao)
{
    return ApuracaoIcmsSituacao(Data_Base()).ReabrirOuFechar(idApuracao);
}

QDate TF_ApuracaoIcmsIPIDetalhe::dataEditor(const widgets::DateEditor* editor) const
{
    return editor->date();
}

std::optional<bool> TF_ApuracaoIcmsIPIDetalhe::geraBlocoKMarcado() const
{
    return chkGeraBlocoK->isChecked();
}

void TF_ApuracaoIcmsIPIDetalhe::focaRecusa(const ApuracaoIcmsValidacao::Recusa& recusa)
{
    using Foco = ApuracaoIcmsValidacao::Foco;
    if (recusa.ativaParametros)
        PageControl1->setCurrentWidget(TbsParametros);
    QWidget* alvo = nullptr;
    switch (recusa.foco) {
    case Foco::DataInicial:
        alvo = dtpDataInicial;
        break;
    case Foco::DataFinal:
        alvo = dtpDataFinal;
        break;
    case Foco::ClassificacaoEstabelecimento:
        alvo = cmbClassificacaoEstabelecimento;
        break;
    case Foco::EscritorioContabilidade:
        alvo = edtEscritorioContabilidade;
        break;
    case Foco::HistoricoDevolucaoSaida:
        alvo = DBEdt_HistoricoDevolucaoSaida;
        break;
    case Foco::Nenhum:
        break;
    }
    if (!alvo || !alvo->isEnabled())
        return;
    for (int i = 0; i < PageControl1->count(); ++i)
        if (PageControl1->widget(i)->isAncestorOf(alvo))
            PageControl1->setCurrentIndex(i);
    if (alvo->isVisibleTo(this))
        alvo->setFocus();
}

void TF_ApuracaoIcmsIPIDetalhe::PostaResumoIcmsST()
{
    if (Q_ResumoIcmsST.isOpen() && emEdicao(Q_ResumoIcmsST))
        Q_ResumoIcmsST.post();
}

void TF_ApuracaoIcmsIPIDetalhe::repinta()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    update();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// A query whose SQL its part has not set yet stays closed.
void TF_ApuracaoIcmsIPIDetalhe::reabre(kdb::Dataset& ds)
{
    ds.close();
    if (!ds.sql().trimmed().isEmpty())
        ds.open();
}

// --- show and load ------------------------------------------------------------

void TF_ApuracaoIcmsIPIDetalhe::FormShow()
{
    TF_DetailGrid5::FormShow();
    setWindowState(windowState() | Qt::WindowMaximized);
    PageControl1->setCurrentIndex(0);
    pgDebitos->setCurrentIndex(0);
    PageControlEntradas->setCurrentIndex(0);

    NewDataInicial = linhaAberta() ? linha().field(QStringLiteral("DATA_INICIAL")).asString() : QString();
    OldDataInicial = NewDataInicial;

    const bool aberta = ReabrirOuFechar(idAtual()) == QLatin1String("Fechar");
    dtpDataInicial->setReadOnly(!aberta);
    pintaFundo(dtpDataInicial, aberta);

    CarregaTela();

    const bool abertaNoBanco = ApuracaoFechada(idAtual());
    rgpAtividade->setEnabled(abertaNoBanco);
    dtpDataInicial->setFocus();

    const QString uf = lista_->QryEmpresa.isOpen() ? lista_->QryEmpresa.field(QStringLiteral("UF")).asString() : QString();
    arquivos->FormShow(uf);

    for (QWidget* w : std::initializer_list<QWidget*>{B_IncluiApuracaoParcial, B_ExcluiApuracaoParcial, chkRegistro1400,
                                                      rdgRegistro1100, chkConsideracao1105_1110})
        w->setEnabled(abertaNoBanco);
    Adiciona1->setEnabled(abertaNoBanco);
    Exclui1->setEnabled(abertaNoBanco);
    CK_GeraRegistro_c197->setEnabled(chkConsideracao1105_1110->isEnabled());
    for (QWidget* w : std::initializer_list<QWidget*>{CK_SaidaCreditoRegistro_e110, CK_SaidaRegistro_e111,
                                                      CK_DevolucaoSaidaDebito_e110, CK_DevolucaoSaidaCredito_e110,
                                                      CK_DevolucaoSaida_e111})
        w->setEnabled(CK_GeraRegistro_c197->isEnabled());
    atualizaRegraHistorico(false);

    const bool alteraPeriodo = BuscaConfiguracao(QStringLiteral("PERMITE_ALT_PERIODO_APURACAO")).toInt() == 1;
    dtpDataFinal->setReadOnly(!alteraPeriodo);
    pintaFundo(dtpDataFinal, alteraPeriodo);

    chkGeraBlocoKClick();
    if (chkGeraBlocoK->isChecked())
        rdgBlocoKCompletoClick();
    rgpAtividadeClick();

    fechamento->pnlPeriodoInconsistencia->setVisible(false);
    fechamento->btnVisualizarDocInconsistencias->setVisible(false);

    const kdb::Dataset& empresa = lista_->QryEmpresa;
    const bool consolidada = empresa.isOpen() && empresa.recNo() >= 0
        && empresa.field(QStringLiteral("QTDE_CGC")).asDouble() > 1;
    GpB_ApuracaoConsolidada->setVisible(consolidada);
    lblCnpjConsolidado->setText(consolidada ? empresa.field(QStringLiteral("CGC")).asString() : QString());
    lblEmpresasConsolidadas->setText(consolidada ? empresa.field(QStringLiteral("LISTA_EMPRESA")).asString()
                                                 : QString());
}

void TF_ApuracaoIcmsIPIDetalhe::reabreTotais()
{
    const QVariant empresa = linha().field(QStringLiteral("CODIGO_EMPRESA")).value;
    const QDate inicio = dataEditor(dtpDataInicial);
    const QDate fim = dataEditor(dtpDataFinal);
    for (kdb::Dataset* ds : {&Q_UF_SAIDA, &Q_CFOP_SAIDA, &Q_UF_ENTRADA, &Q_CFOP_ENTRADA}) {
        ds->close();
        ds->setParam(QStringLiteral("CODIGO_EMPRESA"), empresa);
        ds->setParam(QStringLiteral("DATA_INICIAL"), kdb::isoDate(inicio));
        ds->setParam(QStringLiteral("DATA_FINAL"), kdb::isoDate(fim));
        ds->open();
    }
    for (kdb::Dataset* ds : {&Q_NotaSaidaICMS, &Q_NotaEntradaICMS}) {
        ds->close();
        ds->setParam(QStringLiteral("CodigoEmpresa"), empresa);
        ds->setParam(QStringLiteral("DataInicial"), kdb::isoDate(inicio));
        ds->setParam(QStringLiteral("DataFinal"), kdb::isoDate(fim));
        reabre(*ds);
    }
}

void TF_ApuracaoIcmsIPIDetalhe::CarregaTela()
{
    if (!linhaAberta())
        return;
    carregando_ = true;
    struct Fim {
        bool& flag;
        ~Fim() { flag = false; }
    } fim{carregando_};

    // 1. The period starts on the first day of its month.
    const QDate inicio = dataEditor(dtpDataInicial);
    if (inicio.isValid() && inicio.day() != 1 && editando())
        linha().setField(QStringLiteral("DATA_INICIAL"), kdb::isoDate(ApuracaoIcmsPeriodo::primeiroDia(inicio)));

    // 2. Establishment classes.
    reabre(Q_EFDClassificacaoEstabelecimento);
    {
        const QVariant atual = linha().field(QStringLiteral("EFD_CLAS_ESTAB_IND")).value;
        cmbClassificacaoEstabelecimento->clear();
        for (int i = 0; i < Q_EFDClassificacaoEstabelecimento.rowCount(); ++i)
            cmbClassificacaoEstabelecimento->addItem(Q_EFDClassificacaoEstabelecimento.value(i, 1).toString(),
                                                     Q_EFDClassificacaoEstabelecimento.value(i, 0));
        cmbClassificacaoEstabelecimento->setCurrentIndex(cmbClassificacaoEstabelecimento->findData(atual));
        QAbstractItemView* lista = cmbClassificacaoEstabelecimento->view();
        lista->setMinimumWidth(lista->sizeHintForColumn(0) + lista->verticalScrollBar()->sizeHint().width());
    }

    // 3. Block K is forced on from the company's start date of block K.
    const kdb::Dataset& empresa = lista_->QryEmpresa;
    const QDate vigenciaK = empresa.isOpen() && empresa.recNo() >= 0
        ? empresa.field(QStringLiteral("DATA_VIGENCIA_BLOCO_K")).asDate()
        : QDate();
    const QDate inicioAgora = dataEditor(dtpDataInicial);
    if (vigenciaK.isValid() && inicioAgora.isValid() && vigenciaK <= inicioAgora) {
        chkGeraBlocoK->setChecked(true);
        if (editando() && linha().field(QStringLiteral("GERA_BLOCO_K")).asInt() != 1)
            linha().setField(QStringLiteral("GERA_BLOCO_K"), 1);
        chkGeraBlocoK->setEnabled(false);
    } else {
        // A closed assessment keeps its options.
        chkGeraBlocoK->setEnabled(ApuracaoFechada(idAtual()));
        if (inserindo()) {
            chkGeraBlocoK->setChecked(false);
            if (linha().field(QStringLiteral("GERA_BLOCO_K")).asInt() != 0)
                linha().setField(QStringLiteral("GERA_BLOCO_K"), 0);
        }
    }

    // 4.-5. Totals and item grids of the period.
    repinta();
    reabreTotais();

    // 6. Tax summaries; a row found is put in edit so that its payment editors write into it.
    for (kdb::Dataset* ds : {&Q_ResumoIcmsST, &Q_ResumoDIFAL, &Q_ResumoFCP, &Q_ResumoFundersul}) {
        ds->setParam(QStringLiteral("p_id_apuracao_icms"), idAtual());
        ds->setParam(QStringLiteral("id_apuracao_icms"), idAtual());
        reabre(*ds);
    }
    Q_ResumoFundeinfra.setParam(QStringLiteral("id_apuracao_icms"), idAtual());
    Q_ResumoFundeinfra.setParam(QStringLiteral("codigo_empresa"), linha().field(QStringLiteral("CODIGO_EMPRESA")).value);
    Q_ResumoFundeinfra.setParam(QStringLiteral("data_inicial"), kdb::isoDate(dataEditor(dtpDataInicial)));
    Q_ResumoFundeinfra.setParam(QStringLiteral("data_final"), kdb::isoDate(dataEditor(dtpDataFinal)));
    reabre(Q_ResumoFundeinfra);
    for (kdb::Dataset* ds : {&Q_ResumoIcmsST, &Q_ResumoDIFAL, &Q_ResumoFCP, &Q_ResumoFundersul})
        if (ds->isOpen() && !ds->isEmpty())
            ds->edit();
    auto barra = [](QTabBar* bar, const kdb::Dataset& ds) {
        while (bar->count() > 0)
            bar->removeTab(0);
        if (!ds.isOpen())
            return;
        const int uf = ds.fieldIndex(QStringLiteral("UF"));
        for (int i = 0; i < ds.rowCount(); ++i)
            bar->addTab(uf >= 0 ? ds.value(i, uf).toString() : QString::number(i + 1));
        bar->updateGeometry(); // a hidden bar would keep the height it had with no tabs
    };
    barra(fechamento->tbUfST, Q_ResumoIcmsST);
    barra(fechamento->tbUfDIFAL, Q_ResumoDIFAL);
    barra(fechamento->tbUfFCP, Q_ResumoFCP);

    // 7. Obligation codes.
    reabre(Q_TabelaObrigacaoIcms);
    for (QComboBox* c : {fechamento->rcbCodigoObrigacaoIcms, fechamento->rcbCodigoObrigacaoSt,
                         fechamento->cmbCodigoObrigadoDIFAL, fechamento->cmbCodigoObrigadoFCP, fechamento->RxDBComboBox1,
                         fechamento->cmbCodigoObrigacaoFundeinfra})
        preencheObrigacoes(c, Q_TabelaObrigacaoIcms);
    binder_->refresh();
    fechamento->refreshResumos();

    // 8. A row with an id: closing state and the summaries of the assessment.
    if (idAtual() == 0)
        return;
    atualizaBotoesFechamento();
    QryResumo.close();
    if (inserindo()) {
        QryResumo.setParam(QStringLiteral("DATA_INICIAL"), kdb::isoDate(dataEditor(dtpDataInicial)));
        QryResumo.setParam(QStringLiteral("DATA_FINAL"), kdb::isoDate(dataEditor(dtpDataFinal)));
        QryResumo.setParam(QStringLiteral("CODIGO_EMPRESA"), 0);
        QryResumo.setParam(QStringLiteral("ID_APURACAO"), 0);
    } else {
        QryResumo.setParam(QStringLiteral("DATA_INICIAL"), linha().field(QStringLiteral("DATA_INICIAL")).value);
        QryResumo.setParam(QStringLiteral("DATA_FINAL"), linha().field(QStringLiteral("DATA_FINAL")).value);
        QryResumo.setParam(QStringLiteral("CODIGO_EMPRESA"), linha().field(QStringLiteral("CODIGO_EMPRESA")).value);
        QryResumo.setParam(QStringLiteral("ID_APURACAO"), idAtual());
    }
    reabre(QryResumo);
    Q_ApuracaoParcial.setParam(QStringLiteral("id_apuracao_icms_principal"), idAtual());
    reabre(Q_ApuracaoParcial);

    // 9. Result areas with rows, and their payment editors.
    const bool abertaNaLinha = vazio(linha().field(QStringLiteral("DATA_FECHAMENTO")));
    const struct {
        QWidget* area;
        kdb::Dataset* resumo;
        const char* tipo;
        const char* valor;
    } areas[] = {{fechamento->Panel12, &QryResumo, "ICMS", "IMPOSTO_RECOLHER_ICMS"},
                 {fechamento->Panel23, &Q_ResumoIcmsST, "ST", "IMPOSTO_RECOLHER_ICMS"},
                 {fechamento->Panel179, &Q_ResumoDIFAL, "DIFAL", "IMPOSTO_RECOLHER_DIFAL"},
                 {fechamento->pnlFCP, &Q_ResumoFCP, "FCP", "IMPOSTO_RECOLHER_DIFAL"}};
    for (const auto& a : areas) {
        const bool temLinha = a.resumo->isOpen() && !a.resumo->isEmpty();
        a.area->setEnabled(temLinha);
        if (temLinha)
            AtivaDesativaCampos(QString::fromLatin1(a.tipo),
                                a.resumo->field(QString::fromLatin1(a.valor)).asDouble() > 0 && abertaNaLinha);
    }

    // 10. The options are open while the assessment is.
    AtivaDesativaCampos(QStringLiteral("PARAMETROS"), ReabrirOuFechar(idAtual()) == QLatin1String("Fechar"));
    repinta();
}

void TF_ApuracaoIcmsIPIDetalhe::atualizaBotoesFechamento()
{
    const bool aberta = ApuracaoFechada(idAtual());
    fechamento->btnApurar->setEnabled(aberta);
    fechamento->btnReabrir->setText(ReabrirOuFechar(idAtual()));
    for (QPushButton* b : {B_IncluiApuracaoParcial, B_ModificaApuracaoParcial, B_ExcluiApuracaoParcial})
        b->setEnabled(aberta);
    for (QAction* a : {Adiciona1, Modifica1, Exclui1})
        a->setEnabled(aberta);
}

void TF_ApuracaoIcmsIPIDetalhe::AtivaDesativaCampos(const QString& Tipo, bool ativa)
{
    const QString tipo = Tipo.toUpper();
    static const QStringList kImpostos{QStringLiteral("ST"), QStringLiteral("ICMS"), QStringLiteral("DIFAL"),
                                       QStringLiteral("FCP"), QStringLiteral("FUNDERSUL")};
    const QPalette app = QApplication::palette();
    QColor cor;
    if (ativa) {
        cor = kImpostos.contains(tipo) ? QColor(Qt::black) : app.color(QPalette::Base);
        const bool abertaNaLinha = vazio(linha().field(QStringLiteral("DATA_FECHAMENTO")));
        for (QWidget* w : std::initializer_list<QWidget*>{
                 fechamento->rcbCodigoObrigacaoIcms, fechamento->dbeCodigoReceita, fechamento->ddeDataVencimentoIcms,
                 fechamento->rcbCodigoObrigacaoSt, fechamento->dbeCodigoReceitaSt, fechamento->ddeDataVencimentoST,
                 fechamento->cmbCodigoObrigadoDIFAL, fechamento->edtCodigoReceitaDIFAL, fechamento->edtDataVencimentoDIFAL,
                 fechamento->cmbCodigoObrigadoFCP, fechamento->edtCodigoReceitaFCP, fechamento->edtDataVencimentoFCP,
                 fechamento->RxDBComboBox1, fechamento->DBEdit1, fechamento->DBDateEdit1}) {
            w->setEnabled(true);
            pintaTexto(w, abertaNaLinha ? QColor(Qt::black) : cor);
        }
    } else {
        cor = app.color(QPalette::Button);
    }

    if (tipo == QLatin1String("PARAMETROS")) {
        for (QLineEdit* e : {DBEdit2, DBEdit3, DBEdit4, edtEscritorioContabilidade}) {
            e->setReadOnly(!ativa);
            pintaFundo(e, ativa);
        }
        cmbClassificacaoEstabelecimento->setEnabled(ativa);
        b_entidade->setEnabled(ativa);
        rgpAtividade->setEnabled(ativa);
    }

    const bool aberta = ApuracaoFechada(idAtual());
    for (QWidget* w : {fechamento->Panel12, fechamento->Panel23, fechamento->Panel179, fechamento->pnlFCP})
        w->setEnabled(aberta);
    fechamento->Panel263->setEnabled(true);
}

// --- pages ---------------------------------------------------------------------

void TF_ApuracaoIcmsIPIDetalhe::PageControl1Change(int index)
{
    QWidget* pagina = PageControl1->widget(index);
    pgDebitos->setCurrentIndex(0);
    PageControlEntradas->setCurrentIndex(0);
    if (pagina == TabSheet4) {
        // The item grids' pending code changes are written before the closing page.
        for (kdb::Dataset* ds : {&Q_NotaSaidaICMS, &Q_NotaEntradaICMS}) {
            if (ds->isOpen() && ds->state() == State::Edit) {
                ds->post();
                ds->edit();
            }
        }
        if (fechamento->btnReabrir->isEnabled())
            fechamento->btnReabrir->setFocus();
        fechamento->TabSheet4Show();
    } else if (pagina == TabSheet2 || pagina == TabSheet3) {
        // The presumed-credit codes follow the closing user, as the grids' columns do.
        const bool editaveis = CreditoPresumidoNotas::codigosEditaveis(linha());
        SpdB_CreditoPresumido_Debito->setEnabled(editaveis);
        SpdB_CreditoPresumido_Credito->setEnabled(editaveis);
    } else if (pagina == TabApuracaoParcial) {
        Q_ApuracaoParcial.setParam(QStringLiteral("id_apuracao_icms_principal"), idAtual());
        reabre(Q_ApuracaoParcial);
    }
}

void TF_ApuracaoIcmsIPIDetalhe::dtpDataInicialEnter()
{
    OldDataInicial = linhaAberta() ? linha().field(QStringLiteral("DATA_INICIAL")).asString() : QString();
}

void TF_ApuracaoIcmsIPIDetalhe::dtpDataInicialExit()
{
    if (!linhaAberta())
        return;
    OldDataInicial = linha().field(QStringLiteral("DATA_INICIAL")).asString();
    const QDate inicio = dataEditor(dtpDataInicial);
    if (!inicio.isValid())
        return;
    // A missing configuration row counts as 0: the end follows the start's month.
    if (BuscaConfiguracao(QStringLiteral("PERMITE_ALT_PERIODO_APURACAO")).toInt() == 0) {
        const QString fim = kdb::isoDate(ApuracaoIcmsPeriodo::ultimoDia(inicio));
        if (linha().field(QStringLiteral("DATA_FINAL")).asString() != fim)
            linha().setField(QStringLiteral("DATA_FINAL"), fim);
    }
    if (OldDataInicial != NewDataInicial || inserindo()) {
        if (editando())
            ApuracaoIcmsNovoRegistro::AtualizaCamposCalculados(linha());
        CarregaTela();
        rgpAtividadeClick();
    }
}

// --- responsible persons ------------------------------------------------------------

QString TF_ApuracaoIcmsIPIDetalhe::ObterNomeEntidade(const QVariant& idEntidade)
{
    return Data_Base()
        .selectValue(assessmentSql(QStringLiteral("ObterNomeEntidade.sql")),
                     {{QStringLiteral("ID_ENTIDADE"), idEntidade}})
        .toString();
}

void TF_ApuracaoIcmsIPIDetalhe::b_entidadeClick()
{
    edtEscritorioContabilidade->setFocus();
    const QVariant id = pesquisa(this, assessmentSql(QStringLiteral("Pesquisa_Entidade.sql")), 1, 3, 3);
    if (id.isNull() || !linhaAberta())
        return;
    linha().setField(QStringLiteral("ID_ENTIDADE_ESCRITORIO"), id);
    linha().setField(QStringLiteral("NOME"), ObterNomeEntidade(id));
}

void TF_ApuracaoIcmsIPIDetalhe::edtEscritorioContabilidadeExit()
{
    if (!linhaAberta())
        return;
    const QString texto = edtEscritorioContabilidade->text().trimmed();
    const QString nome = texto.isEmpty() ? QString() : ObterNomeEntidade(texto);
    if (linha().field(QStringLiteral("NOME")).asString() != nome)
        linha().setField(QStringLiteral("NOME"), nome.isEmpty() ? QVariant() : QVariant(nome));
}

void TF_ApuracaoIcmsIPIDetalhe::edtEscritorioContabilidadeKeyDown(int key)
{
    if (key == Qt::Key_F3 && b_entidade->isEnabled())
        b_entidade->click();
}

// --- options ----------------------------------------------------------------------

void TF_ApuracaoIcmsIPIDetalhe::rgpAtividadeClick()
{
    const bool classe = rgpAtividade->itemIndex() == 0 && linhaAberta()
        && linha().field(QStringLiteral("VERSAO_EFD")).asString() == QLatin1String("014");
    pnlClassificacaoEstabelecimento->setEnabled(classe);
    pnlClassificacaoEstabelecimento->setVisible(classe);
}

void TF_ApuracaoIcmsIPIDetalhe::chkGeraBlocoKClick()
{
    BTN_Informacao->setEnabled(true);
    const bool ativo = chkGeraBlocoK->isChecked() && (!linha().isOpen() || ApuracaoFechada(idAtual()));
    gbBlocoK->setEnabled(ativo);
    rdgBlocoKCompleto->setEnabled(ativo);
    rdgTipoDocBlocoK->setEnabled(ativo);
}

void TF_ApuracaoIcmsIPIDetalhe::rdgBlocoKCompletoClick()
{
    BTN_Informacao->setEnabled(true);
    const int item = rdgBlocoKCompleto->itemIndex();
    rdgTipoDocBlocoK->setEnabled((item == 0 || item == 1) && ApuracaoFechada(idAtual()));
}

void TF_ApuracaoIcmsIPIDetalhe::BTN_InformacaoClick()
{
    TF_ApuracaoIcmsIPIDetalheBlocoK janela(this);
    janela.ShowModal();
}

void TF_ApuracaoIcmsIPIDetalhe::atualizaRegraHistorico(bool limpa)
{
    const bool ativo = CK_GeraRegistro_c197->isEnabled() && CK_DevolucaoSaidaDebito_e110->isChecked()
        && CK_DevolucaoSaidaCredito_e110->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{DBEdt_HistoricoDevolucaoSaida, Label34, SpB_HistoricoDevolucaoSaida})
        w->setEnabled(ativo);
    pintaFundo(DBEdt_HistoricoDevolucaoSaida, ativo);
    // Only a click clears: showing a closed assessment leaves its row untouched.
    if (limpa && !ativo && editando() && !vazio(linha().field(QStringLiteral("ID_HISTORICO_ICMS")))) {
        linha().setField(QStringLiteral("ID_HISTORICO_ICMS"), QVariant());
        linha().setField(QStringLiteral("DESCRICAO_HISTORICO_ICMS"), QVariant());
    }
}

void TF_ApuracaoIcmsIPIDetalhe::CK_DevolucaoSaidaCredito_e110Click()
{
    atualizaRegraHistorico(true);
}

void TF_ApuracaoIcmsIPIDetalhe::CK_DevolucaoSaidaDebito_e110Click()
{
    if (CK_DevolucaoSaidaDebito_e110->isChecked() && editando())
        linha().setField(QStringLiteral("DEVOLUCAO_SAIDA_DEBITO_E110"), 1);
    atualizaRegraHistorico(true);
}

void TF_ApuracaoIcmsIPIDetalhe::SpB_HistoricoDevolucaoSaidaClick()
{
    DBEdt_HistoricoDevolucaoSaida->setFocus();
    const QVariant id = pesquisa(this, assessmentSql(QStringLiteral("Pesquisa_HistoricoDevolucaoSaida.sql")), 1, 2, 1);
    if (id.isNull() || !linhaAberta())
        return;
    linha().setField(QStringLiteral("ID_HISTORICO_ICMS"), id);
    DBEdt_HistoricoDevolucaoSaidaExit();
}

void TF_ApuracaoIcmsIPIDetalhe::DBEdt_HistoricoDevolucaoSaidaExit()
{
    if (!linhaAberta())
        return;
    const QString texto = DBEdt_HistoricoDevolucaoSaida->text().trimmed();
    if (texto.isEmpty()) {
        if (!linha().field(QStringLiteral("DESCRICAO_HISTORICO_ICMS")).isNull())
            linha().setField(QStringLiteral("DESCRICAO_HISTORICO_ICMS"), QVariant());
        return;
    }
    const HistoricoDevolucaoSaida::Resultado r = HistoricoDevolucaoSaida::valida(Data_Base(), texto);
    if (!r.valido) {
        linha().setField(QStringLiteral("DESCRICAO_HISTORICO_ICMS"), QVariant());
        dialogs::warning(r.mensagem, this);
        DBEdt_HistoricoDevolucaoSaida->setFocus();
        dialogs::abortSilently();
    }
    linha().setField(QStringLiteral("DESCRICAO_HISTORICO_ICMS"), r.descricao);
}

void TF_ApuracaoIcmsIPIDetalhe::DBEdt_HistoricoDevolucaoSaidaKeyDown(int key)
{
    if (key == Qt::Key_F3 && SpB_HistoricoDevolucaoSaida->isEnabled())
        SpB_HistoricoDevolucaoSaida->click();
}

// --- record window -----------------------------------------------------------------

void TF_ApuracaoIcmsIPIDetalhe::ExcluiRegistro(kdb::Dataset* MTable)
{
    // The refusals (closed, with partials) and the removal of the dependent
    // rows run in the row's before-delete, inside the base's transaction.
    TF_DetailGrid5::ExcluiRegistro(MTable, true);
}

void TF_ApuracaoIcmsIPIDetalhe::B_NovoClick()
{
    TF_DetailGrid5::B_NovoClick();
    if (!linhaAberta())
        return;
    linha().setField(QStringLiteral("ID_ENTIDADE_ESCRITORIO"), QVariant());
    linha().setField(QStringLiteral("NOME"), QVariant());
    linha().setField(QStringLiteral("ATIVIDADE_PREPONDERANTE"), QVariant());
    rgpAtividade->setItemIndex(-1);
    const QDate hoje = DataServidor().date();
    linha().setField(QStringLiteral("DATA_INICIAL"), kdb::isoDate(ApuracaoIcmsPeriodo::primeiroDia(hoje)));
    linha().setField(QStringLiteral("DATA_FINAL"), kdb::isoDate(ApuracaoIcmsPeriodo::ultimoDia(hoje)));
    ApuracaoIcmsNovoRegistro::AtualizaCamposCalculados(linha());
}

void TF_ApuracaoIcmsIPIDetalhe::B_GravaClick()
{
    for (kdb::Dataset* ds : {&Q_NotaSaidaICMS, &Q_NotaEntradaICMS}) {
        if (ds->isOpen() && ds->state() == State::Edit) {
            ds->post();
            ds->edit();
        }
    }
    TF_DetailGrid5::B_GravaClick();
}

void TF_ApuracaoIcmsIPIDetalhe::FormClose(bool& CanClose)
{
    TF_DetailGrid5::FormClose(CanClose);
    if (!CanClose)
        return;
    Q_NotaSaidaICMS.close();
    Q_NotaEntradaICMS.close();
}

// --- spreadsheet exports -------------------------------------------------------------

void TF_ApuracaoIcmsIPIDetalhe::exportaGrid(kdb::Dataset& ds, widgets::DbGrid* grid)
{
    if (!ds.isOpen() || ds.isEmpty())
        return;
    ExportaGridExcel(grid);
}

void TF_ApuracaoIcmsIPIDetalhe::btnExportaExcelClick()
{
    exportaGrid(Q_NotaSaidaICMS, cxGrid1);
}

void TF_ApuracaoIcmsIPIDetalhe::SpeedButton2Click()
{
    exportaGrid(Q_UF_SAIDA, cxGrid3);
}

void TF_ApuracaoIcmsIPIDetalhe::SpeedButton1Click()
{
    exportaGrid(Q_CFOP_SAIDA, cxGrid2);
}

void TF_ApuracaoIcmsIPIDetalhe::SpeedButton6Click()
{
    exportaGrid(Q_NotaEntradaICMS, cxGrid4);
}

void TF_ApuracaoIcmsIPIDetalhe::SpeedButton7Click()
{
    exportaGrid(Q_UF_ENTRADA, cxGrid5);
}

void TF_ApuracaoIcmsIPIDetalhe::SpeedButton8Click()
{
    exportaGrid(Q_CFOP_ENTRADA, cxGrid6);
}

// The handlers of the partials and of the item grids are in partial/ and invoices/.
