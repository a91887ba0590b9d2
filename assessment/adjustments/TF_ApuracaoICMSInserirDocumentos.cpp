#include "TF_ApuracaoICMSInserirDocumentos.h"

#include "AnexosLinhaAjuste.h"
#include "TF_ApuracaoICMSInserirCadHistorico.h"

#include <assessment/controls/Controles.h>
#include <framework/database/TDataModule_Library.h>
#include <framework/windows/TF_PesquisaGlobal5.h>

#include <db/Value.h>
#include <dialogs/Dialogs.h>
#include <dialogs/SlotGuard.h>
#include <widgets/DateEditor.h>
#include <widgets/DbGrid.h>
#include <widgets/FieldBinder.h>

#include <QButtonGroup>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TF_ApuracaoICMSInserirDocumentos* F_ApuracaoICMSInserirDocumentos = nullptr;

namespace {

bool emEdicao(const kdb::Dataset& ds)
{
    return ds.state() == kdb::Dataset::State::Edit || ds.state() == kdb::Dataset::State::Insert;
}

QVariant pesquisa(QWidget* dono, const QString& sql, int resultado)
{
    std::unique_ptr<TF_PesquisaGlobal5> propria;
    TF_PesquisaGlobal5* janela = F_PesquisaGlobal5;
    if (!janela) {
        propria = std::make_unique<TF_PesquisaGlobal5>(dono);
        janela = propria.get();
    }
    return janela->Open(sql, resultado, 2, 3, pgWordSearch);
}

} // namespace

TF_ApuracaoICMSInserirDocumentos::TF_ApuracaoICMSInserirDocumentos(TF_ApuracaoICMSInserirCadHistorico* AOwner)
    : TF_DetailGrid5(AOwner)
    , Q_Itens(Data_Base())
    , editor_(AOwner)
{
    setObjectName(QStringLiteral("F_ApuracaoICMSInserirDocumentos"));
    setWindowTitle(QStringLiteral("Detalhes Documentos"));
    F_ApuracaoICMSInserirDocumentos = this;
    resize(640, 520);
    auto* raiz = new QVBoxLayout(ClientArea);
    auto* g = new QGridLayout;
    DBEDocumento = controles::editor(QStringLiteral("DBEDocumento"), ClientArea, 110);
    rbEntrada = controles::nomeado(
        new QRadioButton(QStringLiteral("Entrada"), ClientArea), QStringLiteral("rbEntrada"));
    rbSaida = controles::nomeado(
        new QRadioButton(QStringLiteral("Saída"), ClientArea), QStringLiteral("rbSaida"));
    auto* grupo = new QButtonGroup(this);
    grupo->addButton(rbEntrada);
    grupo->addButton(rbSaida);
    lblEmitente = new QLabel(QStringLiteral("Emitente"), ClientArea);
    DBEEmitente = controles::editor(QStringLiteral("DBEEmitente"), ClientArea, 90);
    B_Emitente = controles::botaoPesquisa(QStringLiteral("B_Emitente"), ClientArea);
    txtNomeEmitente = new QLabel(ClientArea);
    DBESerie = controles::editor(QStringLiteral("DBESerie"), ClientArea, 60);
    DBESerie->setMaxLength(4);
    DBESubSerie = controles::editor(QStringLiteral("DBESubSerie"), ClientArea, 60);
    DBESubSerie->setMaxLength(3);
    DBEModelo = controles::editor(QStringLiteral("DBEModelo"), ClientArea, 60);
    B_Modelo = controles::botaoPesquisa(QStringLiteral("B_Modelo"), ClientArea);
    txtModelo = new QLabel(ClientArea);
    CXD_Emissao = controles::editorData(QStringLiteral("CXD_Emissao"), ClientArea);
    DBEChaveAcesso = controles::editor(QStringLiteral("DBEChaveAcesso"), ClientArea);
    DBEChaveAcesso->setMaxLength(44);
    g->addWidget(new QLabel(QStringLiteral("Documento"), ClientArea), 0, 0);
    g->addWidget(DBEDocumento, 0, 1);
    auto* tipo = new QHBoxLayout;
    tipo->addWidget(rbEntrada);
    tipo->addWidget(rbSaida);
    tipo->addStretch(1);
    g->addLayout(tipo, 0, 2, 1, 2);
    g->addWidget(lblEmitente, 1, 0);
    auto* emitente = new QHBoxLayout;
    emitente->addWidget(DBEEmitente);
    emitente->addWidget(B_Emitente);
    emitente->addWidget(txtNomeEmitente, 1);
    g->addLayout(emitente, 1, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Série"), ClientArea), 2, 0);
    g->addWidget(DBESerie, 2, 1);
    g->addWidget(new QLabel(QStringLiteral("SubSérie"), ClientArea), 2, 2);
    g->addWidget(DBESubSerie, 2, 3);
    g->addWidget(new QLabel(QStringLiteral("Modelo"), ClientArea), 3, 0);
    auto* modelo = new QHBoxLayout;
    modelo->addWidget(DBEModelo);
    modelo->addWidget(B_Modelo);
    modelo->addWidget(txtModelo, 1);
    g->addLayout(modelo, 3, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Emissão"), ClientArea), 4, 0);
    g->addWidget(CXD_Emissao, 4, 1);
    g->addWidget(new QLabel(QStringLiteral("Chave de Acesso"), ClientArea), 5, 0);
    g->addWidget(DBEChaveAcesso, 5, 1, 1, 3);
    g->setColumnStretch(3, 1);
    raiz->addLayout(g);

    grdItens = new widgets::DbGrid(ClientArea);
    grdItens->setObjectName(QStringLiteral("grdItens"));
    grdItens->setDataset(&Q_Itens);
    auto valorAjuste = widgets::DbGridColumn::field(
        QStringLiteral("VALOR_AJUSTE"), QStringLiteral("Valor Ajuste"), 110, QStringLiteral("##0.00"));
    grdItens->setColumns({ widgets::DbGridColumn::field(
                               QStringLiteral("CODIGO_MATERIAL"), QStringLiteral("Código Material"), 110),
        widgets::DbGridColumn::field(QStringLiteral("NOME_MATERIAL"), QStringLiteral("Descrição"), 280),
        valorAjuste });
    raiz->addWidget(grdItens, 1);
    auto* botoes = new QHBoxLayout;
    B_Add = controles::botao(QStringLiteral("B_Add"), QStringLiteral("Adicionar Material"), ClientArea);
    B_Remove = controles::botao(QStringLiteral("B_Remove"), QStringLiteral("Remover Material"), ClientArea);
    botoes->addWidget(B_Add);
    botoes->addWidget(B_Remove);
    botoes->addStretch(1);
    raiz->addLayout(botoes);

    kdb::Dataset& doc = editor_->Q_Documentos;
    binder_ = new widgets::FieldBinder(&doc, this);
    binder_->bind(DBEDocumento, QStringLiteral("NUMERO_DOCUMENTO"));
    binder_->bind(DBEEmitente, QStringLiteral("ID_ENTIDADE_EMITENTE"));
    binder_->bind(DBESerie, QStringLiteral("SERIE"));
    binder_->bind(DBESubSerie, QStringLiteral("SUBSERIE"));
    binder_->bind(DBEModelo, QStringLiteral("MODELO"));
    binder_->bind(CXD_Emissao, QStringLiteral("EMISSAO"), QStringLiteral("Emissão"));
    binder_->bind(DBEChaveAcesso, QStringLiteral("CHAVE_ACESSO"));
    binder_->setOnExit(DBEEmitente, [this](QWidget*) { DBEEmitenteExit(); });
    binder_->setOnExit(DBEModelo, [this](QWidget*) { DBEModeloExit(); });
    FirstTabField = DBEDocumento;

    const auto tipoEscolhido = [this](const QString& t) {
        if (!documento().isOpen() || documento().recNo() < 0)
            return;
        documento().setField(QStringLiteral("TIPO"), t);
        lblEmitente->setText(
            t == QLatin1String("S") ? QStringLiteral("Destinatário") : QStringLiteral("Emitente"));
    };
    dialogs::connectGuarded(rbEntrada, &QRadioButton::toggled, this, [tipoEscolhido](bool on) {
        if (on)
            tipoEscolhido(QStringLiteral("E"));
    });
    dialogs::connectGuarded(rbSaida, &QRadioButton::toggled, this, [tipoEscolhido](bool on) {
        if (on)
            tipoEscolhido(QStringLiteral("S"));
    });
    const auto clique = [this](QPushButton* b, void (TF_ApuracaoICMSInserirDocumentos::*h)()) {
        dialogs::connectGuarded(b, &QPushButton::clicked, this, [this, h](bool) { (this->*h)(); });
    };
    clique(B_Emitente, &TF_ApuracaoICMSInserirDocumentos::B_EmitenteClick);
    clique(B_Modelo, &TF_ApuracaoICMSInserirDocumentos::B_ModeloClick);
    clique(B_Add, &TF_ApuracaoICMSInserirDocumentos::B_AddClick);
    clique(B_Remove, &TF_ApuracaoICMSInserirDocumentos::B_RemoveClick);

    doc.onNewRecord = [this](kdb::Dataset& ds) {
        AnexosLinhaAjuste::novoDocumento(ds, editor_->idLinha(), QDate::currentDate());
    };
    doc.beforePost = [this](kdb::Dataset& ds) {
        const auto recusa = AnexosLinhaAjuste::recusaDocumento(
            ds.field(QStringLiteral("NUMERO_DOCUMENTO")).value, ds.field(QStringLiteral("MODELO")).value,
            ds.field(QStringLiteral("ID_ENTIDADE_EMITENTE")).value,
            ds.field(QStringLiteral("EMISSAO")).value);
        if (recusa) {
            dialogs::warning(*recusa, isVisible() ? this : nullptr);
            dialogs::abortSilently();
        }
    };
    doc.beforeDelete = [](kdb::Dataset& ds) {
        ds.connection().execute(
            QStringLiteral(
                "DELETE FROM KORVA_FIS.HISTORICO_ICMS_DOC_ITENS WHERE ID_HISTORICO_ICMS_DOC = :ID"),
            { { QStringLiteral("ID"), ds.field(QStringLiteral("ID_HISTORICO_ICMS_DOC")).value } });
    };
    // The grid writes a typed value through the row's post.
    Q_Itens.beforePost = [this](kdb::Dataset& ds) {
        if (ds.field(QStringLiteral("VALOR_AJUSTE")).value != ds.oldValue(QStringLiteral("VALOR_AJUSTE")))
            ValorAjusteDigitado(ds.field(QStringLiteral("VALOR_AJUSTE")).value);
    };
    // A value within the line's is stored at once.
    Q_Itens.afterPost = [](kdb::Dataset& ds) {
        ds.applyUpdates();
        ds.commitUpdates();
    };
}

TF_ApuracaoICMSInserirDocumentos::~TF_ApuracaoICMSInserirDocumentos()
{
    kdb::Dataset& doc = editor_->Q_Documentos;
    doc.onNewRecord = nullptr;
    doc.beforePost = nullptr;
    doc.beforeDelete = nullptr;
    Q_Itens.beforePost = nullptr;
    Q_Itens.afterPost = nullptr;
    if (F_ApuracaoICMSInserirDocumentos == this)
        F_ApuracaoICMSInserirDocumentos = nullptr;
}

kdb::Dataset& TF_ApuracaoICMSInserirDocumentos::documento() const
{
    return editor_->Q_Documentos;
}

void TF_ApuracaoICMSInserirDocumentos::FormShow()
{
    TF_DetailGrid5::FormShow();
    const bool saida = documento().field(QStringLiteral("TIPO")).asString() == QLatin1String("S");
    {
        const QSignalBlocker b1(rbEntrada);
        const QSignalBlocker b2(rbSaida);
        rbEntrada->setChecked(!saida);
        rbSaida->setChecked(saida);
    }
    lblEmitente->setText(saida ? QStringLiteral("Destinatário") : QStringLiteral("Emitente"));
    txtNomeEmitente->setText(documento().field(QStringLiteral("RAZAO_SOCIAL")).asString());
    txtModelo->setText(documento().field(QStringLiteral("MODELO_DESCRICAO")).asString());
    regraChaveAcesso();
    abreItens();
}

void TF_ApuracaoICMSInserirDocumentos::abreItens()
{
    AnexosLinhaAjuste::preparaItens(
        Q_Itens, documento().field(QStringLiteral("ID_HISTORICO_ICMS_DOC")).asDouble());
    Q_Itens.open();
}

void TF_ApuracaoICMSInserirDocumentos::regraChaveAcesso()
{
    const QVariant modelo = documento().field(QStringLiteral("MODELO")).value;
    const bool eletronico = !modelo.isNull()
        && Data_Base()
                .selectValue(
                    QStringLiteral("SELECT COALESCE(ELETRONICO, 0) FROM KORVA_FIS.MODELO_DOCUMENTO_EFD"
                                   " WHERE ID_MODELO_DOCUMENTO_EFD = :ID"),
                    { { QStringLiteral("ID"), modelo } })
                .toInt()
            == 1;
    DBEChaveAcesso->setEnabled(eletronico);
    DBEChaveAcesso->setStyleSheet(
        eletronico ? QStringLiteral("background: white;") : QStringLiteral("background: #e4e4e4;"));
}

void TF_ApuracaoICMSInserirDocumentos::DBEEmitenteExit()
{
    const QVariant id = documento().field(QStringLiteral("ID_ENTIDADE_EMITENTE")).value;
    if (id.isNull() || id.toString().trimmed().isEmpty()) {
        txtNomeEmitente->clear();
        return;
    }
    const QVariant nome = Data_Base().selectValue(
        QStringLiteral("SELECT NOME FROM KORVA_VEN.ENTIDADE WHERE ID_ENTIDADE = :ID"),
        { { QStringLiteral("ID"), id.toString().trimmed().toDouble() } });
    if (nome.isNull()) {
        dialogs::warning(QStringLiteral("Emitente/Destinatário não encontrado, Por Favor, Verifique!"), this);
        documento().setField(QStringLiteral("ID_ENTIDADE_EMITENTE"), QVariant());
        binder_->refresh();
        txtNomeEmitente->clear();
        DBEEmitente->setFocus();
        dialogs::abortSilently();
    }
    txtNomeEmitente->setText(nome.toString());
}

void TF_ApuracaoICMSInserirDocumentos::DBEModeloExit()
{
    const QVariant id = documento().field(QStringLiteral("MODELO")).value;
    if (id.isNull() || id.toString().trimmed().isEmpty()) {
        txtModelo->clear();
        regraChaveAcesso();
        return;
    }
    const QVariant descricao = Data_Base().selectValue(
        QStringLiteral(
            "SELECT DESCRICAO FROM KORVA_FIS.MODELO_DOCUMENTO_EFD WHERE ID_MODELO_DOCUMENTO_EFD = :ID"),
        { { QStringLiteral("ID"), id.toString().trimmed().toDouble() } });
    if (descricao.isNull()) {
        dialogs::warning(QStringLiteral("Modelo de Documento não encontrado. Por Favor, Verifique!"), this);
        documento().setField(QStringLiteral("MODELO"), QVariant());
        binder_->refresh();
        txtModelo->clear();
        DBEModelo->setFocus();
        regraChaveAcesso();
        return;
    }
    txtModelo->setText(descricao.toString());
    regraChaveAcesso();
}

void TF_ApuracaoICMSInserirDocumentos::B_EmitenteClick()
{
    const bool saida = documento().field(QStringLiteral("TIPO")).asString() == QLatin1String("S");
    // Customers have no state of their own here: every customer is offered.
    const QString sql = saida
        ? QStringLiteral("SELECT c.CODIGO_CLIENTE AS \"Código\", e.NOME AS \"Razão Social\", e.UF AS \"UF\","
                         " e.ID_ENTIDADE AS \"Cód. Entidade\" FROM KORVA_FIN.CLIENTE c"
                         " JOIN KORVA_VEN.ENTIDADE e ON e.ID_ENTIDADE = c.ID_ENTIDADE")
        : QStringLiteral(
            "SELECT f.CODIGO_FORNECEDOR AS \"Código\", e.NOME AS \"Razão Social\", e.UF AS \"UF\","
            " e.ID_ENTIDADE AS \"Cód. Entidade\" FROM KORVA_MAT.FORNECEDOR f"
            " JOIN KORVA_VEN.ENTIDADE e ON e.ID_ENTIDADE = f.ID_ENTIDADE WHERE f.SITUACAO = 'A'");
    const QVariant id = pesquisa(this, sql, 4);
    if (id.isNull() || !id.isValid())
        return;
    documento().setField(QStringLiteral("ID_ENTIDADE_EMITENTE"), id);
    binder_->refresh();
    DBEEmitenteExit();
}

void TF_ApuracaoICMSInserirDocumentos::B_ModeloClick()
{
    const QVariant id = pesquisa(this,
        QStringLiteral("SELECT ID_MODELO_DOCUMENTO_EFD AS \"Id.\", CODIGO AS \"Código\","
                       " DESCRICAO AS \"Descrição\" FROM KORVA_FIS.MODELO_DOCUMENTO_EFD"),
        1);
    if (id.isNull() || !id.isValid())
        return;
    documento().setField(QStringLiteral("MODELO"), id);
    binder_->refresh();
    DBEModeloExit();
}

void TF_ApuracaoICMSInserirDocumentos::B_AddClick()
{
    const double idDoc = documento().field(QStringLiteral("ID_HISTORICO_ICMS_DOC")).asDouble();
    const QVariant material = pesquisa(this,
        QStringLiteral(
            "SELECT m.CODIGO_MATERIAL AS \"Código\", m.NOME AS \"Descrição\" FROM KORVA_MAT.MATERIAL m"
            " WHERE NOT EXISTS (SELECT 1 FROM KORVA_FIS.HISTORICO_ICMS_DOC_ITENS i"
            "                    WHERE i.CODIGO_MATERIAL = m.CODIGO_MATERIAL AND i.ID_HISTORICO_ICMS_DOC = "
            "%1)")
            .arg(QString::number(idDoc, 'f', 0)),
        1);
    if (material.isNull() || !material.isValid())
        return;
    if (!AnexosLinhaAjuste::materialAceito(Data_Base(), idDoc, material)) {
        dialogs::warning(
            QStringLiteral("Material não cadastrado ou já existe no Documento Histórico de ICMS"), this);
        dialogs::abortSilently();
    }
    // The document is stored before its items (and the line before the document).
    if (emEdicao(documento())) {
        editor_->GravaLinhaAntes();
        Grava();
        Altera();
    }
    AnexosLinhaAjuste::novoItem(Q_Itens, idDoc, material.toDouble());
    abreItens();
}

void TF_ApuracaoICMSInserirDocumentos::B_RemoveClick()
{
    if (!Q_Itens.isOpen() || Q_Itens.isEmpty())
        return;
    if (!dialogs::confirm(QStringLiteral("Tem Certeza que deseja excluir esse Material?"), this))
        dialogs::abortSilently();
    Q_Itens.deleteRow();
    Q_Itens.applyUpdates();
    Q_Itens.commitUpdates();
}

void TF_ApuracaoICMSInserirDocumentos::ValorAjusteDigitado(const QVariant& valor)
{
    if (const auto recusa = AnexosLinhaAjuste::recusaValorItem(valor)) {
        dialogs::warning(*recusa, this);
        dialogs::abortSilently();
    }
    // The sum with the typed value in place of the item's old one.
    double soma = 0;
    const int col = Q_Itens.fieldIndex(QStringLiteral("VALOR_AJUSTE"));
    for (int r = 0; r < Q_Itens.rowCount(); ++r)
        soma += r == Q_Itens.recNo() ? AnexosLinhaAjuste::valorItem(valor).value_or(0)
                                     : kdb::Field { Q_Itens.value(r, col) }.asDouble();
    const QVariant valorLinha = editor_->linha().field(QStringLiteral("Valor")).value;
    if (const auto excesso = AnexosLinhaAjuste::recusaSomaItens(soma, valorLinha)) {
        dialogs::error(*excesso, this);
        Q_Itens.setField(QStringLiteral("VALOR_AJUSTE"), Q_Itens.oldValue(QStringLiteral("VALOR_AJUSTE")));
        grdItens->setCurrentIndex(grdItens->model()->index(Q_Itens.recNo(), 0));
        dialogs::abortSilently();
    }
    // A value that arrived as its text is stored as the number it reads.
    if (valor.typeId() == QMetaType::QString)
        Q_Itens.setField(QStringLiteral("VALOR_AJUSTE"), AnexosLinhaAjuste::valorItem(valor).value_or(0));
}

void TF_ApuracaoICMSInserirDocumentos::exigeItensComValor()
{
    grdItens->postEditor();
    if (emEdicao(Q_Itens))
        Q_Itens.post();
    if (Q_Itens.isOpen() && Q_Itens.updatesPending()) {
        Q_Itens.applyUpdates();
        Q_Itens.commitUpdates();
    }
    if (const auto recusa = AnexosLinhaAjuste::recusaItensSemValor(Q_Itens)) {
        dialogs::error(*recusa, this);
        dialogs::abortSilently();
    }
}

void TF_ApuracaoICMSInserirDocumentos::B_GravaClick()
{
    TiraFoco();
    exigeItensComValor();
    editor_->GravaLinhaAntes();
    TF_DetailGrid5::B_GravaClick();
}

void TF_ApuracaoICMSInserirDocumentos::B_SairClick()
{
    exigeItensComValor();
    TF_DetailGrid5::B_SairClick();
}
