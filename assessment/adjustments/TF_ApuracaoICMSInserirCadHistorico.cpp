#include "TF_ApuracaoICMSInserirCadHistorico.h"

#include "AnexosLinhaAjuste.h"
#include "TF_ApuracaoICMSCadHistorico.h"
#include "TF_ApuracaoICMSInserirDocumentos.h"
#include "TF_ApuracaoICMSInserirInfoAdicional.h"

#include <assessment/TF_ApuracaoIcmsIPI.h>
#include <assessment/controls/Controles.h>
#include <framework/core/FrameworkError.h>
#include <framework/database/TDataModule_Library.h>
#include <framework/routines/WidgetRoutines.h>
#include <framework/windows/TF_PesquisaGlobal5.h>

#include <dialogs/Dialogs.h>
#include <dialogs/SlotGuard.h>
#include <widgets/DateEditor.h>
#include <widgets/DbGrid.h>
#include <widgets/FieldBinder.h>

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

TF_ApuracaoICMSInserirCadHistorico* F_ApuracaoICMSInserirCadHistorico = nullptr;

namespace {

using controles::botao;

void mensagem(QWidget* dono, const QString& titulo, const QString& texto)
{
    dialogs::provider().message(dono,
        titulo == QLatin1String("Atenção") ? dialogs::Icon::Warning : dialogs::Icon::Information, titulo,
        texto, dialogs::Ok, dialogs::Ok);
}

bool emEdicao(const kdb::Dataset& ds)
{
    return ds.state() == kdb::Dataset::State::Edit || ds.state() == kdb::Dataset::State::Insert;
}

void cor(QWidget* w, bool habilitado)
{
    w->setEnabled(habilitado);
    w->setStyleSheet(
        habilitado ? QStringLiteral("background: white;") : QStringLiteral("background: #e4e4e4;"));
}

// F3 in the code field clicks the search button.
class TeclaF3 : public QObject {
public:
    TeclaF3(QWidget* campo, QPushButton* botao)
        : QObject(campo)
        , botao_(botao)
    {
        campo->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_F3
            && botao_->isEnabled()) {
            botao_->click();
            return true;
        }
        return QObject::eventFilter(o, e);
    }

private:
    QPushButton* botao_;
};

} // namespace

TF_ApuracaoICMSInserirCadHistorico::TF_ApuracaoICMSInserirCadHistorico(TF_ApuracaoICMSCadHistorico* AOwner,
    const QString& Tipo, const QString& Detalhe, double CodigoEmpresa, double IdApuracao)
    : TF_DetailGrid5(AOwner)
    , Q_Ressarcimento(Data_Base())
    , Q_Adicional(Data_Base())
    , Q_Documentos(Data_Base())
    , cadastro_(AOwner)
    , linhas_(Data_Base(), Tipo, Detalhe, CodigoEmpresa, IdApuracao, AOwner->vParcial != 0)
{
    setObjectName(QStringLiteral("F_ApuracaoICMSInserirCadHistorico"));
    F_ApuracaoICMSInserirCadHistorico = this;
    setWindowTitle(QStringLiteral("Detalhes ") + Detalhe);
    vDetalhe = Detalhe;
    vTipoApuracao = Tipo.toUpper();
    vCodigoEmpresa = CodigoEmpresa;
    vIdApuracao = IdApuracao;
    vTipo = linhas_.categoria().tipo;
    vEstorno = linhas_.categoria().estorno;
    SQLConsulta = linhas_.sqlConsultaPronta();
    compacto_ = !linhas_.ehIcms();
    monta();
    // A new supporting row stores its line first, so that it has its parent.
    Q_Ressarcimento.onNewRecord = [this](kdb::Dataset& ds) {
        GravaLinhaAntes();
        const kdb::Dataset* lista = F_ApuracaoIcmsIPI ? &F_ApuracaoIcmsIPI->MainTable : nullptr;
        const bool temLista = lista && lista->isOpen() && !lista->isEmpty();
        AnexosLinhaAjuste::novoRessarcimento(ds, idLinha(),
            temLista ? lista->field(QStringLiteral("DATA_INICIAL")).value : QVariant(),
            temLista ? lista->field(QStringLiteral("DATA_FINAL")).value : QVariant());
    };
    Q_Ressarcimento.beforePost
        = [this](kdb::Dataset& ds) { ds.setField(QStringLiteral("TIPO_TABELA"), Tipo_Tabela); };
    Q_Ressarcimento.afterOpen = [this](kdb::Dataset& ds) {
        colunasRessarcimento(ds.isEmpty() ? QString() : ds.field(QStringLiteral("TIPO_TABELA")).asString());
        B_Adiciona->setEnabled(!somenteLeitura_);
        B_Exclui->setEnabled(!somenteLeitura_);
    };
}

TF_ApuracaoICMSInserirCadHistorico::~TF_ApuracaoICMSInserirCadHistorico()
{
    Q_Ressarcimento.onNewRecord = nullptr;
    Q_Ressarcimento.beforePost = nullptr;
    Q_Ressarcimento.afterOpen = nullptr;
    if (F_ApuracaoICMSInserirCadHistorico == this)
        F_ApuracaoICMSInserirCadHistorico = nullptr;
}

kdb::Dataset& TF_ApuracaoICMSInserirCadHistorico::linha() const
{
    return cadastro_->MainTable;
}

double TF_ApuracaoICMSInserirCadHistorico::idLinha() const
{
    return linha().isOpen() && linha().recNo() >= 0 ? linha().field(linhas_.colunaId()).asDouble() : 0;
}

void TF_ApuracaoICMSInserirCadHistorico::monta()
{
    binder_ = new widgets::FieldBinder(&cadastro_->MainTable, this);
    auto* raiz = new QVBoxLayout(ClientArea);

    auto* linhaBox = new QWidget(ClientArea);
    auto* g = new QGridLayout(linhaBox);
    edt_Codigo = controles::editor(QStringLiteral("edt_Codigo"), linhaBox, 90);
    b_Historico = botao(QStringLiteral("b_Historico"), QStringLiteral("..."), linhaBox);
    b_Historico->setFixedWidth(28);
    txt_DescricaoHistorico = new QLabel(linhaBox);
    txt_DescricaoHistorico->setObjectName(QStringLiteral("txt_DescricaoHistorico"));
    txt_DescricaoHistorico->setMinimumWidth(300);
    lblSubItem = new QLabel(QStringLiteral("Código SubItem"), linhaBox);
    txtSubItem = new QLabel(linhaBox);
    txtSubItem->setObjectName(QStringLiteral("txtSubItem"));
    memo_Observacao = new QPlainTextEdit(linhaBox);
    memo_Observacao->setObjectName(QStringLiteral("memo_Observacao"));
    memo_Observacao->setFixedHeight(70);
    edt_Valor = controles::editor(QStringLiteral("edt_Valor"), linhaBox, 120);
    lblCodAjuste = new QLabel(QStringLiteral("Código Ajuste"), linhaBox);
    edtCodAjuste = controles::editor(QStringLiteral("edtCodAjuste"), linhaBox, 120);
    edtCodAjuste->setToolTip(
        QStringLiteral("Código do ajuste da apuração e dedução, conforme a tabela 5.1.1 de Códigos "
                       "de Ajustes da Apuração do ICMS"));
    edtCodAjuste->setMaxLength(10);
    auto* codigo = new QHBoxLayout;
    codigo->addWidget(edt_Codigo);
    codigo->addWidget(b_Historico);
    codigo->addWidget(txt_DescricaoHistorico, 1);
    g->addWidget(new QLabel(QStringLiteral("Código"), linhaBox), 0, 0);
    g->addLayout(codigo, 0, 1, 1, 3);
    g->addWidget(lblSubItem, 1, 0);
    g->addWidget(txtSubItem, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Observação"), linhaBox), 2, 0, Qt::AlignTop);
    g->addWidget(memo_Observacao, 2, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Valor"), linhaBox), 3, 0);
    g->addWidget(edt_Valor, 3, 1);
    g->addWidget(lblCodAjuste, 3, 2, Qt::AlignRight);
    g->addWidget(edtCodAjuste, 3, 3);
    g->setColumnStretch(3, 1);
    raiz->addWidget(linhaBox);

    binder_->bind(edt_Codigo, QStringLiteral("Código"));
    binder_->bind(memo_Observacao, QStringLiteral("Observação"));
    binder_->bindNumber(edt_Valor, QStringLiteral("Valor"), QStringLiteral("#,##0.00"), QStringLiteral("Valor"), false);
    binder_->bind(edtCodAjuste, QStringLiteral("CODIGO_AJUSTE"));
    binder_->setOnExit(edt_Codigo, [this](QWidget*) { edt_CodigoExit(); });
    binder_->setOnExit(edtCodAjuste, [this](QWidget*) { edtCodAjusteExit(); });
    new TeclaF3(edt_Codigo, b_Historico);
    dialogs::connectGuarded(b_Historico, &QPushButton::clicked, this, [this](bool) { b_HistoricoClick(); });
    const bool comAjuste = linhas_.temCodigoAjuste();
    for (QWidget* w : std::initializer_list<QWidget*> { lblCodAjuste, edtCodAjuste, lblSubItem, txtSubItem })
        w->setVisible(comAjuste);

    // ICMS: the reimbursement group and the tabs.
    gbRessarcimento = new QGroupBox(QStringLiteral("Ressarcimento"), ClientArea);
    gbRessarcimento->setObjectName(QStringLiteral("gbRessarcimento"));
    auto* rg = new QGridLayout(gbRessarcimento);
    grdRessarcimento = new widgets::DbGrid(gbRessarcimento);
    grdRessarcimento->setObjectName(QStringLiteral("grdRessarcimento"));
    grdRessarcimento->setDataset(&Q_Ressarcimento);
    grdRessarcimento->setColumns(
        { widgets::DbGridColumn::field(QStringLiteral("IE"), QStringLiteral("I.E."), 130),
            widgets::DbGridColumn::field(QStringLiteral("NOTA_FISCAL"), QStringLiteral("Nota Fiscal"), 90),
            widgets::DbGridColumn::field(
                QStringLiteral("DATA_INICIAL"), QStringLiteral("Data"), 90, QStringLiteral("dd/mm/yyyy")),
            widgets::DbGridColumn::field(
                QStringLiteral("CODIGO_AUTORIZACAO"), QStringLiteral("Código Autorização"), 130),
            widgets::DbGridColumn::field(
                QStringLiteral("VALOR"), QStringLiteral("Valor"), 100, QStringLiteral(",0.00")) });
    grdRessarcimento->setReadOnly(true);
    grdRessarcimento->setFixedHeight(110);
    edtIE = controles::editor(QStringLiteral("edtIE"), gbRessarcimento, 120);
    edtIE->setInputMask(QStringLiteral("999.999.999.999;_"));
    edtNotaFiscal = controles::editor(QStringLiteral("edtNotaFiscal"), gbRessarcimento, 80);
    edtNotaFiscal->setMaxLength(6);
    edtDataInicial = controles::editorData(QStringLiteral("edtDataInicial"), gbRessarcimento);
    edtDataFinal = controles::editorData(QStringLiteral("edtDataFinal"), gbRessarcimento);
    edtCodigoAutorizacao = controles::editor(QStringLiteral("edtCodigoAutorizacao"), gbRessarcimento, 120);
    edtValorRessarcimento = controles::editor(QStringLiteral("edtValorRessarcimento"), gbRessarcimento, 100);
    B_Adiciona = botao(QStringLiteral("B_Adiciona"), QStringLiteral("Inclui Ressarcimento"), gbRessarcimento);
    B_Exclui = botao(QStringLiteral("B_Exclui"), QStringLiteral("Exclui Ressarcimento"), gbRessarcimento);
    B_GravaRessarcimento = botao(
        QStringLiteral("B_GravaRessarcimento"), QStringLiteral("Gravar Ressarcimento"), gbRessarcimento);
    rg->addWidget(grdRessarcimento, 0, 0, 1, 6);
    rg->addWidget(new QLabel(QStringLiteral("I.E."), gbRessarcimento), 1, 0);
    rg->addWidget(edtIE, 1, 1);
    rg->addWidget(new QLabel(QStringLiteral("Nota Fiscal"), gbRessarcimento), 1, 2);
    rg->addWidget(edtNotaFiscal, 1, 3);
    rg->addWidget(new QLabel(QStringLiteral("Período"), gbRessarcimento), 1, 4);
    auto* datas = new QHBoxLayout;
    datas->addWidget(edtDataInicial);
    datas->addWidget(edtDataFinal);
    rg->addLayout(datas, 1, 5);
    rg->addWidget(new QLabel(QStringLiteral("Código Autorização"), gbRessarcimento), 2, 0);
    rg->addWidget(edtCodigoAutorizacao, 2, 1);
    rg->addWidget(new QLabel(QStringLiteral("Valor"), gbRessarcimento), 2, 2);
    rg->addWidget(edtValorRessarcimento, 2, 3);
    auto* botoes = new QHBoxLayout;
    for (QPushButton* b : { B_Adiciona, B_Exclui, B_GravaRessarcimento })
        botoes->addWidget(b);
    rg->addLayout(botoes, 3, 0, 1, 6);
    auto* dica
        = new QLabel(QStringLiteral("CR25: 2.18, 2.19, 7.04 a 7.07, 7.29, 7.30 · CR26: 2.10, 2.11 · "
                                    "CR27: 7.01, 7.02 · CR28: 2.20, 2.21, 2.23, 7.40, 7.41, 7.44, 7.45"),
            gbRessarcimento);
    dica->setStyleSheet(QStringLiteral("color: #555;"));
    rg->addWidget(dica, 4, 0, 1, 6);
    raiz->addWidget(gbRessarcimento);
    binderRessarcimento_ = new widgets::FieldBinder(&Q_Ressarcimento, this);
    binderRessarcimento_->bind(edtIE, QStringLiteral("IE"));
    binderRessarcimento_->bind(edtNotaFiscal, QStringLiteral("NOTA_FISCAL"));
    binderRessarcimento_->bind(edtDataInicial, QStringLiteral("DATA_INICIAL"), QStringLiteral("Data Inicial"));
    binderRessarcimento_->bind(edtDataFinal, QStringLiteral("DATA_FINAL"), QStringLiteral("Data Final"));
    binderRessarcimento_->bind(edtCodigoAutorizacao, QStringLiteral("CODIGO_AUTORIZACAO"));
    binderRessarcimento_->bindNumber(edtValorRessarcimento, QStringLiteral("VALOR"), QStringLiteral("#,##0.00"),
        QStringLiteral("Valor do Ressarcimento"), false);

    PageControl1 = new QTabWidget(ClientArea);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    const auto aba = [this](const QString& nome, widgets::DbGrid*& grade, kdb::Dataset& ds,
                         QPushButton*& novo, const QString& nomeNovo, QPushButton*& altera,
                         const QString& nomeAltera, QPushButton*& exclui, const QString& nomeExclui) {
        auto* w = new QWidget;
        w->setObjectName(nome);
        auto* l = new QVBoxLayout(w);
        grade = new widgets::DbGrid(w);
        grade->setDataset(&ds);
        grade->setReadOnly(true);
        grade->setSelectionBehavior(QAbstractItemView::SelectRows);
        l->addWidget(grade, 1);
        auto* b = new QHBoxLayout;
        novo = botao(nomeNovo, QStringLiteral("Incluir"), w);
        altera = botao(nomeAltera, QStringLiteral("Alterar"), w);
        exclui = botao(nomeExclui, QStringLiteral("Excluir"), w);
        b->addWidget(novo);
        b->addWidget(altera);
        b->addWidget(exclui);
        b->addStretch(1);
        l->addLayout(b);
        return w;
    };
    tabInformacoes = aba(QStringLiteral("tabInformacoes"), grdAdicional, Q_Adicional, B_AddInfo,
        QStringLiteral("B_AddInfo"), B_AlteraInfo, QStringLiteral("B_AlteraInfo"), B_ExcluiInfo,
        QStringLiteral("B_ExcluiInfo"));
    grdAdicional->setObjectName(QStringLiteral("grdAdicional"));
    grdAdicional->setColumns({ widgets::DbGridColumn::field(QStringLiteral("DOCUMENTO_ARRECADACAO"),
                                   QStringLiteral("Documento Arrecadação"), 150),
        widgets::DbGridColumn::field(
            QStringLiteral("NUMERO_PROCESSO"), QStringLiteral("Número Processo"), 130),
        widgets::DbGridColumn::field(
            QStringLiteral("ORIGEM_PROCESSO"), QStringLiteral("Origem Processo"), 110),
        widgets::DbGridColumn::field(QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"), 220) });
    tabDocumentos = aba(QStringLiteral("tabDocumentos"), grdDocumentos, Q_Documentos, B_AddDoc,
        QStringLiteral("B_AddDoc"), B_AlteraDoc, QStringLiteral("B_AlteraDoc"), B_RemoveDoc,
        QStringLiteral("B_RemoveDoc"));
    grdDocumentos->setObjectName(QStringLiteral("grdDocumentos"));
    grdDocumentos->setColumns({ widgets::DbGridColumn::field(
                                    QStringLiteral("NUMERO_DOCUMENTO"), QStringLiteral("Documento"), 90),
        widgets::DbGridColumn::field(QStringLiteral("DESC_TIPO"), QStringLiteral("Tipo"), 70),
        widgets::DbGridColumn::field(QStringLiteral("COD_MODELO"), QStringLiteral("Modelo"), 60),
        widgets::DbGridColumn::field(QStringLiteral("SERIE"), QStringLiteral("Série"), 50),
        widgets::DbGridColumn::field(
            QStringLiteral("EMISSAO"), QStringLiteral("Emissão"), 90, QStringLiteral("dd/mm/yyyy")),
        widgets::DbGridColumn::field(QStringLiteral("ID_ENTIDADE_EMITENTE"), QStringLiteral("Emitente"), 80),
        widgets::DbGridColumn::field(QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("Razão Social"), 220) });
    PageControl1->addTab(tabInformacoes, QStringLiteral("Informações Adicionais"));
    PageControl1->addTab(tabDocumentos, QStringLiteral("Documentos"));
    raiz->addWidget(PageControl1, 1);

    const auto clique = [this](QPushButton* b, void (TF_ApuracaoICMSInserirCadHistorico::*h)()) {
        dialogs::connectGuarded(b, &QPushButton::clicked, this, [this, h](bool) { (this->*h)(); });
    };
    clique(B_Adiciona, &TF_ApuracaoICMSInserirCadHistorico::B_AdicionaClick);
    clique(B_Exclui, &TF_ApuracaoICMSInserirCadHistorico::B_ExcluiClick);
    clique(B_GravaRessarcimento, &TF_ApuracaoICMSInserirCadHistorico::B_GravaRessarcimentoClick);
    clique(B_AddInfo, &TF_ApuracaoICMSInserirCadHistorico::B_AddInfoClick);
    clique(B_AlteraInfo, &TF_ApuracaoICMSInserirCadHistorico::B_AlteraInfoClick);
    clique(B_ExcluiInfo, &TF_ApuracaoICMSInserirCadHistorico::B_ExcluiInfoClick);
    clique(B_AddDoc, &TF_ApuracaoICMSInserirCadHistorico::B_AddDocClick);
    clique(B_AlteraDoc, &TF_ApuracaoICMSInserirCadHistorico::B_AlteraDocClick);
    clique(B_RemoveDoc, &TF_ApuracaoICMSInserirCadHistorico::B_RemoveDocClick);
    dialogs::connectGuarded(grdAdicional, &QAbstractItemView::doubleClicked, this,
        [this](const QModelIndex&) { B_AlteraInfo->click(); });
    dialogs::connectGuarded(grdDocumentos, &QAbstractItemView::doubleClicked, this,
        [this](const QModelIndex&) { B_AlteraDoc->click(); });
    FirstTabField = edt_Codigo;
}

void TF_ApuracaoICMSInserirCadHistorico::FormShow()
{
    for (QWidget* w :
        std::initializer_list<QWidget*> { memo_Observacao, edt_Codigo, edt_Valor, edtCodAjuste })
        w->setEnabled(true);
    memo_Observacao->setReadOnly(false);
    Grava1->setEnabled(true);
    TF_DetailGrid5::FormShow();
    binder_->refresh();
    edt_CodigoExit();
    edt_Codigo->setFocus();

    gbRessarcimento->setVisible(!compacto_);
    PageControl1->setVisible(!compacto_);
    if (compacto_) {
        resize(642, 245);
    } else {
        resize(699, 606);
        const bool guardada = linha().state() != kdb::Dataset::State::Insert;
        const bool fundo = guardada && linha().hasField(QStringLiteral("ORIGEM"))
            && linha().field(QStringLiteral("ORIGEM")).asString().trimmed() == QLatin1String("U");
        PageControl1->setTabVisible(0, !fundo);
        PageControl1->setTabVisible(1, !fundo);
        AnexosLinhaAjuste::preparaRessarcimento(Q_Ressarcimento, idLinha());
        AnexosLinhaAjuste::preparaAdicional(Q_Adicional, idLinha());
        AnexosLinhaAjuste::preparaDocumentos(Q_Documentos, idLinha());
        somenteLeitura_ = linhas_.copiaDeParcial(linha());
        Q_Ressarcimento.open();
        Q_Adicional.open();
        Q_Documentos.open();
        if (!somenteLeitura_) {
            HabilitaControles(this, true);
            Grava1->setEnabled(true);
            cor(edtDataInicial, false);
            cor(edtDataFinal, false);
            habilitaRessarcimento(false, false, false, false, false);
        } else {
            HabilitaControles(this, false);
            B_Sair->setEnabled(true);
            Sair1->setEnabled(true);
            Grava1->setEnabled(false);
        }
    }
    // A computed line is read-only whatever the tax.
    if (LinhasAjuste::automatica(linha()) && linha().state() != kdb::Dataset::State::Insert) {
        somenteLeitura_ = true;
        HabilitaControles(this, false);
        B_Sair->setEnabled(true);
        Sair1->setEnabled(true);
        for (QWidget* w : std::initializer_list<QWidget*> { edt_Codigo, edt_Valor, edtCodAjuste, B_Grava })
            w->setEnabled(false);
        Grava1->setEnabled(false);
        memo_Observacao->setEnabled(true);
        memo_Observacao->setReadOnly(true);
    }
}

void TF_ApuracaoICMSInserirCadHistorico::FormClose(bool& CanClose)
{
    TF_DetailGrid5::FormClose(CanClose);
    if (!CanClose)
        return;
    for (kdb::Dataset* ds : { &Q_Ressarcimento, &Q_Adicional, &Q_Documentos })
        ds->close();
    // The category's list is read again (what the editor stored, in the list's order).
    if (!emEdicao(linha()) && linha().isOpen())
        linha().refresh(linhas_.colunaId());
}

void TF_ApuracaoICMSInserirCadHistorico::edt_CodigoExit()
{
    if (!linha().isOpen() || linha().recNo() < 0)
        return;
    const QVariant codigo = linha().field(QStringLiteral("Código")).value;
    if (codigo.isNull() || codigo.toString().trimmed().isEmpty()) {
        txt_DescricaoHistorico->clear();
        txtSubItem->clear();
        CodSubItem = 0;
        return;
    }
    const auto h = linhas_.historico(codigo);
    if (!h) {
        txt_DescricaoHistorico->clear();
        txtSubItem->clear();
        CodSubItem = 0;
        // The save refuses the code as well (MainTableBeforePost).
        if (isVisible()) {
            mensagem(this, QStringLiteral("Advertência"), QStringLiteral("Histórico não cadastrado."));
            edt_Codigo->setFocus();
        }
        return;
    }
    txt_DescricaoHistorico->setText(h->fundamentacaoLegal);
    txtSubItem->setText(h->subItem);
    CodSubItem = h->subItem.trimmed().replace(u',', u'.').toDouble() * 100;
}

void TF_ApuracaoICMSInserirCadHistorico::edtCodAjusteExit()
{
    if (!linha().isOpen() || linha().recNo() < 0)
        return;
    const auto r = linhas_.recusaCodigoAjuste(linha().field(QStringLiteral("CODIGO_AJUSTE")).value);
    if (!r)
        return;
    mensagem(isVisible() ? this : nullptr, QStringLiteral("Atenção"), *r);
    if (edtCodAjuste->isVisible())
        edtCodAjuste->setFocus();
    dialogs::abortSilently();
}

void TF_ApuracaoICMSInserirCadHistorico::b_HistoricoClick()
{
    edt_Codigo->setFocus();
    std::unique_ptr<TF_PesquisaGlobal5> propria;
    TF_PesquisaGlobal5* janela = F_PesquisaGlobal5;
    if (!janela) {
        propria = std::make_unique<TF_PesquisaGlobal5>(this);
        janela = propria.get();
    }
    const QVariant escolhido = janela->Open(SQLConsulta, 1, 3, 2, pgWordSearch);
    if (escolhido.isNull() || !escolhido.isValid())
        return;
    linha().setField(QStringLiteral("Código"), escolhido);
    binder_->refresh();
    edt_CodigoExit();
}

void TF_ApuracaoICMSInserirCadHistorico::MainTableBeforePost()
{
    const auto r = linhas_.recusaGravacao(linha());
    if (r) {
        mensagem(isVisible() ? this : nullptr, r->titulo, r->mensagem);
        if (r->campo == LinhasAjuste::Recusa::Campo::Codigo)
            edt_Codigo->setFocus();
        else if (r->campo == LinhasAjuste::Recusa::Campo::CodigoAjuste)
            edtCodAjuste->setFocus();
        dialogs::abortSilently();
    }
    linhas_.preparaGravacao();
}

void TF_ApuracaoICMSInserirCadHistorico::GravaLinhaAntes()
{
    if (!emEdicao(linha()))
        return;
    Grava();
    Altera();
}

// --- reimbursement

void TF_ApuracaoICMSInserirCadHistorico::habilitaRessarcimento(
    bool ie, bool nf, bool datas, bool autorizacao, bool valor)
{
    cor(edtIE, ie);
    cor(edtNotaFiscal, nf);
    cor(edtDataInicial, datas);
    cor(edtDataFinal, datas);
    cor(edtCodigoAutorizacao, autorizacao);
    cor(edtValorRessarcimento, valor);
}

void TF_ApuracaoICMSInserirCadHistorico::colunasRessarcimento(const QString& tipoTabela)
{
    const auto t = AnexosLinhaAjuste::tabelaPorCodigo(tipoTabela);
    const auto coluna = [this](const QString& campo) { return grdRessarcimento->columnOf(campo); };
    grdRessarcimento->setColumnHidden(coluna(QStringLiteral("IE")), !t || !t->ie);
    grdRessarcimento->setColumnHidden(coluna(QStringLiteral("NOTA_FISCAL")), !t || !t->notaFiscal);
    grdRessarcimento->setColumnHidden(coluna(QStringLiteral("DATA_INICIAL")), !t || !t->datas);
    grdRessarcimento->setColumnHidden(coluna(QStringLiteral("CODIGO_AUTORIZACAO")), !t || !t->autorizacao);
    grdRessarcimento->setColumnHidden(coluna(QStringLiteral("VALOR")), !t);
    if (t)
        grdRessarcimento->datasetModel()->setHeaderData(
            coluna(QStringLiteral("IE")), Qt::Horizontal, t->tituloIe);
}

void TF_ApuracaoICMSInserirCadHistorico::B_AdicionaClick()
{
    if (CodSubItem == 0)
        throw FrameworkError(AnexosLinhaAjuste::textoSemSubItem());
    const auto t = AnexosLinhaAjuste::tabelaRessarcimento(int(std::lround(CodSubItem)));
    if (!t) {
        colunasRessarcimento(QString());
        habilitaRessarcimento(false, false, false, false, false);
        return;
    }
    Tipo_Tabela = t->codigo;
    Q_Ressarcimento.append();
    colunasRessarcimento(t->codigo);
    habilitaRessarcimento(t->ie, t->notaFiscal, t->datas, t->autorizacao, true);
    if (!t->notaFiscal) {
        Q_Ressarcimento.setField(QStringLiteral("NOTA_FISCAL"), QVariant());
    }
    if (!t->datas) {
        Q_Ressarcimento.setField(QStringLiteral("DATA_INICIAL"), QVariant());
        Q_Ressarcimento.setField(QStringLiteral("DATA_FINAL"), QVariant());
    }
    if (!t->autorizacao)
        Q_Ressarcimento.setField(QStringLiteral("CODIGO_AUTORIZACAO"), QVariant());
    binderRessarcimento_->refresh();
    (t->autorizacao ? static_cast<QWidget*>(edtCodigoAutorizacao) : edtIE)->setFocus();
}

void TF_ApuracaoICMSInserirCadHistorico::B_GravaRessarcimentoClick()
{
    grdRessarcimento->setFocus();
    if (emEdicao(Q_Ressarcimento)) {
        Q_Ressarcimento.post();
        Q_Ressarcimento.applyUpdates();
        Q_Ressarcimento.commitUpdates();
    }
    habilitaRessarcimento(false, false, false, false, false);
    edtIE->setStyleSheet(QString());
}

void TF_ApuracaoICMSInserirCadHistorico::B_ExcluiClick()
{
    if (Q_Ressarcimento.isOpen() && !Q_Ressarcimento.isEmpty()) {
        if (emEdicao(Q_Ressarcimento))
            Q_Ressarcimento.cancel();
        if (!Q_Ressarcimento.isEmpty()) {
            Q_Ressarcimento.deleteRow();
            Q_Ressarcimento.applyUpdates();
            Q_Ressarcimento.commitUpdates();
        }
    }
    habilitaRessarcimento(false, false, false, false, false);
    AnexosLinhaAjuste::preparaRessarcimento(Q_Ressarcimento, idLinha());
    Q_Ressarcimento.open();
}

// --- additional information and documents

void TF_ApuracaoICMSInserirCadHistorico::B_AddInfoClick()
{
    TF_ApuracaoICMSInserirInfoAdicional janela(this);
    janela.NovoRegistro(&Q_Adicional);
}

void TF_ApuracaoICMSInserirCadHistorico::B_AlteraInfoClick()
{
    if (Q_Adicional.isEmpty())
        return;
    TF_ApuracaoICMSInserirInfoAdicional janela(this);
    janela.AlteraRegistro(&Q_Adicional);
}

void TF_ApuracaoICMSInserirCadHistorico::B_ExcluiInfoClick()
{
    if (Q_Adicional.isEmpty())
        return;
    TF_ApuracaoICMSInserirInfoAdicional janela(this);
    janela.ExcluiRegistro(&Q_Adicional, true);
}

void TF_ApuracaoICMSInserirCadHistorico::B_AddDocClick()
{
    {
        TF_ApuracaoICMSInserirDocumentos janela(this);
        janela.NovoRegistro(&Q_Documentos);
    }
    Q_Documentos.refresh(QStringLiteral("ID_HISTORICO_ICMS_DOC"));
}

void TF_ApuracaoICMSInserirCadHistorico::B_AlteraDocClick()
{
    if (Q_Documentos.isEmpty())
        return;
    {
        TF_ApuracaoICMSInserirDocumentos janela(this);
        janela.AlteraRegistro(&Q_Documentos);
    }
    Q_Documentos.refresh(QStringLiteral("ID_HISTORICO_ICMS_DOC"));
}

void TF_ApuracaoICMSInserirCadHistorico::B_RemoveDocClick()
{
    if (Q_Documentos.isEmpty())
        return;
    {
        TF_ApuracaoICMSInserirDocumentos janela(this);
        janela.ExcluiRegistro(&Q_Documentos, true);
    }
    Q_Documentos.refresh(QStringLiteral("ID_HISTORICO_ICMS_DOC"));
}
