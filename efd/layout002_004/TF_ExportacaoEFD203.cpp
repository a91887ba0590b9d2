/*
 * Collects the companies, period, target path and inventory options of an EFD export and runs it,
 * with an optional editor for the stored inventory. The constructor creates the controls and then
 * binds the grid; Prepara fills and locks the parameters when a caller supplies them. With the
 * editor on, the order is switch, load, generate: CheckBox1Click disables the generate button,
 * SpeedButton1Click regenerates the inventory and enables it, and B_ImprimeClick disables it again
 * after the run. inventarioCarregado_ records whether the stored inventory matches the current
 * options, and parametrosHabilitados_ whether the entry left the parameters open.
 */
#include "TF_ExportacaoEFD203.h"

#include <efd/export/InconsistenciasEFD.h>
#include <efd/export/RB_Inscricao.h>
#include <efd/export/TF_ExportacaoEFD.h>

#include <dialogs/Dialogs.h>
#include <dialogs/SlotGuard.h>
#include <framework/database/TDataModule_Library.h>
#include <framework/print/TF_Preview.h>
#include <framework/routines/AuditLog.h>
#include <framework/routines/DatabaseRoutines.h>
#include <framework/windows/TF_PesquisaGlobal5.h>
#include <report/Report.h>
#include <widgets/DatasetModel.h>
#include <widgets/DateEditor.h>
#include <widgets/DbGrid.h>
#include <widgets/DisplayFormat.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Returns the pointer it was given, so a control can be created, named and stored in one
// expression. Ownership stays with the Qt parent passed to the control's constructor.
template <class W>
W* nomeado(W* w, const char* nome)
{
    w->setObjectName(QString::fromLatin1(nome));
    return w;
}

// Each button's id is its position in itens, so checkedId() can be used directly as the option's
// value. itens must not be empty, because button 0 is checked without a test. The button group is
// a child of the box and is destroyed with it.
QGroupBox* grupoOpcoes(QWidget* parent, const char* nome, const QString& titulo, const QStringList& itens,
                       QButtonGroup*& grupo)
{
    auto* box = nomeado(new QGroupBox(titulo, parent), nome);
    grupo = new QButtonGroup(box);
    auto* l = new QHBoxLayout(box);
    for (int i = 0; i < itens.size(); ++i) {
        auto* b = new QRadioButton(itens[i], box);
        grupo->addButton(b, i);
        l->addWidget(b);
    }
    grupo->button(0)->setChecked(true);
    l->addStretch();
    return box;
}

// An edit's base colour: the window's when it takes input, the menu's when not.
void corDeEdicao(QWidget* w, bool ativo)
{
    QPalette p = w->palette();
    // The colours come from the style's standard palette and not from the widget's own, whose Base
    // an earlier call may already have replaced.
    p.setColor(QPalette::Base, ativo ? w->style()->standardPalette().color(QPalette::Base)
                                     : w->style()->standardPalette().color(QPalette::Button));
    w->setPalette(p);
}

// A grid code's description and unit: "P" + a product's code, else "M" + a
// material's; each value read by itself, Null when the code names nothing.
std::pair<QVariant, QVariant> buscaItemPorPrefixo(const QString& codigo)
{
    // The rest after the prefix stays text for a product, so "P0012" looks up "0012" with its
    // zeros. A material's must be a number: "M0045" looks up 45, while "M4X", an unknown prefix or
    // an empty code returns two null values.
    const QString chave = codigo.mid(1);
    if (codigo.startsWith(u'P'))
        return {BuscaValorCampo(QStringLiteral("KORVA_VEN.PRODUTO"), QStringLiteral("DESCRICAO"),
                                QStringLiteral("CODIGO_PRODUTO"), QString(), chave),
                BuscaValorCampo(QStringLiteral("KORVA_VEN.PRODUTO"), QStringLiteral("CODIGO_UNIDADE_MEDIDA"),
                                QStringLiteral("CODIGO_PRODUTO"), QString(), chave)};
    bool numero = false;
    const qlonglong material = chave.toLongLong(&numero);
    if (!codigo.startsWith(u'M') || !numero)
        return {};
    return {BuscaValorCampo(QStringLiteral("KORVA_MAT.MATERIAL"), QStringLiteral("NOME"),
                            QStringLiteral("CODIGO_MATERIAL"), QString(), material),
            BuscaValorCampo(QStringLiteral("KORVA_MAT.MATERIAL"), QStringLiteral("CODIGO_UNIDADE_MEDIDA"),
                            QStringLiteral("CODIGO_MATERIAL"), QString(), material)};
}

} // namespace

// inventario_ is built from the member layout_, since the parameter has been moved from by then.
// Members are initialised in the order of their declaration, so layout_ has to be declared before
// inventario_.
TF_ExportacaoEFD203::TF_ExportacaoEFD203(QWidget* AOwner, efd::LayoutDef layout)
    : TF_Print_Form5(AOwner)
    , Q_InventarioEFD(Data_Base())
    , layout_(std::move(layout))
    , inventario_(Data_Base(), layout_)
{
    // The window's name is its class's without the "T".
    setObjectName(layout_.windowClass.mid(1));
    setWindowTitle(layout_.windowCaption);
    // The controls come first because montaEditor binds the grid, buttons and signals that
    // montaControles creates.
    montaControles();
    montaEditor();
    // Uses the application's shared search window when there is one. Otherwise it makes a
    // temporary one, which propria destroys as soon as the search returns; the shared window is
    // never deleted here.
    auto abre = [this](const QString& sql, int operador) {
        std::unique_ptr<TF_PesquisaGlobal5> propria;
        TF_PesquisaGlobal5* janela = F_PesquisaGlobal5;
        if (!janela) {
            propria = std::make_unique<TF_PesquisaGlobal5>(this);
            janela = propria.get();
        }
        return janela->Open(sql, 1, 2, operador, pgWordSearch);
    };
    pesquisa = [abre](const QString& sql) { return abre(sql, 2); };
    pesquisaItem = [abre](const QString& sql) { return abre(sql, 3); };
    if (layout_.editor.itemByCodePrefix)
        inventario_.buscaItem = buscaItemPorPrefixo;
}

TF_ExportacaoEFD203::~TF_ExportacaoEFD203() = default;

// Offers only companies listed in EMPRESAS_PERMITIDAS. The code is padded to two digits in front
// of the name, so company 7 is shown as "(07) " and its name, and 123 keeps its three digits.
QString TF_ExportacaoEFD203::sqlEmpresas()
{
    return QStringLiteral(
        "SELECT E.CODIGO_EMPRESA \"Empresa\", "
        "'(' || printf('%02d', E.CODIGO_EMPRESA) || ') ' || E.RAZAO_SOCIAL \"Razão Social\", E.UF \"UF\" "
        "FROM KORVA_FIS.EMPRESA E "
        "WHERE E.CODIGO_EMPRESA IN (SELECT P.CODIGO_EMPRESA FROM KORVA.EMPRESAS_PERMITIDAS P)");
}

void TF_ExportacaoEFD203::montaControles()
{
    using dialogs::connectGuarded;
    botaoGerarArquivo(B_Imprime, QStringLiteral("Gerar arquivo"));
    B_Visualiza->setVisible(false);

    QWidget* c = ClientArea;
    auto* parametros = new QGridLayout;
    Label1 = nomeado(new QLabel(QStringLiteral("Empresa"), c), "Label1");
    MemoEmpresa = nomeado(new QPlainTextEdit(c), "MemoEmpresa");
    MemoEmpresa->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    MemoEmpresa->setTabChangesFocus(true);
    MemoEmpresa->setFixedHeight(60);
    b_empresa = nomeado(new QToolButton(c), "b_empresa");
    b_empresa->setText(QStringLiteral("..."));
    // The tooltip names F3 under the same flag that eventFilter tests before it reacts to the key.
    b_empresa->setToolTip(layout_.window.f3Keys ? QStringLiteral("Pesquisa Empresa (F3)")
                                                : QStringLiteral("Pesquisa Empresa"));
    Label2 = nomeado(new QLabel(QStringLiteral("Período"), c), "Label2");
    Edit_Data_Inicial = nomeado(new widgets::DateEditor(c), "Edit_Data_Inicial");
    Label3 = nomeado(new QLabel(QStringLiteral("a"), c), "Label3");
    Edit_Data_Final = nomeado(new widgets::DateEditor(c), "Edit_Data_Final");
    Label4 = nomeado(new QLabel(QStringLiteral("Salvar em"), c), "Label4");
    Edit1 = nomeado(new QLineEdit(c), "Edit1");
    SpeedButton2 = nomeado(new QToolButton(c), "SpeedButton2");
    SpeedButton2->setText(QStringLiteral("..."));
    SpeedButton2->setToolTip(layout_.window.f3Keys ? QStringLiteral("Salvar Arquivo Como (F3)")
                                                   : QStringLiteral("Salvar Arquivo Como"));
    auto* periodo = new QHBoxLayout;
    periodo->addWidget(Edit_Data_Inicial);
    periodo->addWidget(Label3);
    periodo->addWidget(Edit_Data_Final);
    periodo->addStretch();
    parametros->addWidget(Label1, 0, 0, Qt::AlignTop);
    parametros->addWidget(MemoEmpresa, 0, 1);
    parametros->addWidget(b_empresa, 0, 2, Qt::AlignTop);
    parametros->addWidget(Label2, 1, 0);
    parametros->addLayout(periodo, 1, 1);
    parametros->addWidget(Label4, 2, 0);
    parametros->addWidget(Edit1, 2, 1);
    parametros->addWidget(SpeedButton2, 2, 2);

    cxRadioGroup1 = grupoOpcoes(c, "cxRadioGroup1", QStringLiteral("Finalidade do Arquivo"),
                                {QStringLiteral("Remessa do Arquivo Original"),
                                 QStringLiteral("Remessa do Arquivo Substituto")},
                                cxRadioGroup1Itens);

    auto* inventario = nomeado(new QGroupBox(c), "GroupBoxInventario");
    auto* g = new QGridLayout(inventario);
    CheckBox2 = nomeado(new QCheckBox(QStringLiteral("Gerar Bloco H - Inventário Físico"), inventario), "CheckBox2");
    lblDataBase = nomeado(new QLabel(QStringLiteral("Data Base"), inventario), "lblDataBase");
    cxDateEdit1 = nomeado(new widgets::DateEditor(inventario), "cxDateEdit1");
    CheckBox1 = nomeado(new QCheckBox(QStringLiteral("Editar Itens do Inventário - RegistroH010"), inventario),
                        "CheckBox1");
    SpeedButton1 = nomeado(new QToolButton(inventario), "SpeedButton1");
    SpeedButton1->setText(QStringLiteral("..."));
    Label5 = nomeado(new QLabel(QStringLiteral("Opção de Inclusão"), inventario), "Label5");
    cxRadioGroup3 = grupoOpcoes(inventario, "cxRadioGroup3", QString(),
                                {QStringLiteral("Valores do Sistema"), QStringLiteral("Último Processamento"),
                                 QStringLiteral("Vazio")},
                                cxRadioGroup3Itens);
    g->addWidget(CheckBox2, 0, 0, 1, 2);
    g->addWidget(lblDataBase, 0, 2);
    g->addWidget(cxDateEdit1, 0, 3);
    g->addWidget(CheckBox1, 1, 0);
    g->addWidget(SpeedButton1, 1, 1);
    g->addWidget(Label5, 2, 0);
    g->addWidget(cxRadioGroup3, 2, 1, 1, 4);
    g->setColumnStretch(4, 1);
    // The helper also sets cxGrid1 and the two button pointers, which montaEditor and FormShow use
    // without testing them.
    GroupBox1 = TF_ExportacaoEFD::grupoItensInventario(c, cxGrid1, b_AdicionaProduto, b_ExcluiProduto);

    auto* v = new QVBoxLayout(c);
    v->addLayout(parametros);
    v->addWidget(cxRadioGroup1);
    v->addWidget(inventario);
    v->addWidget(GroupBox1, 1);
    v->addStretch();

    // The filters serve eventFilter: F3 in the memo and the path, and loss of focus in the date
    // editor's inner line edit, which receives the focus instead of the DateEditor itself.
    MemoEmpresa->installEventFilter(this);
    Edit1->installEventFilter(this);
    Edit_Data_Final->lineEdit()->installEventFilter(this);
    connectGuarded(b_empresa, &QToolButton::clicked, this, [this](bool) { b_empresaClick(); });
    connectGuarded(SpeedButton2, &QToolButton::clicked, this, [this](bool) { SpeedButton2Click(); });
    // clicked is emitted for the user's clicks and not for setChecked(). Code that changes a box
    // therefore has to call the handler itself, as CheckBox2Click does for CheckBox1.
    connectGuarded(CheckBox2, &QCheckBox::clicked, this, [this](bool) { CheckBox2Click(); });
    connectGuarded(CheckBox1, &QCheckBox::clicked, this, [this](bool) { CheckBox1Click(); });
    connectGuarded(SpeedButton1, &QToolButton::clicked, this, [this](bool) { SpeedButton1Click(); });
    connectGuarded(cxRadioGroup3Itens, &QButtonGroup::idClicked, this, [this](int) { cxRadioGroup3Click(); });
    connectGuarded(Edit_Data_Final, &widgets::DateEditor::editingFinished, this, [this] { Edit_Data_FinalExit(); });
    setTabOrder(MemoEmpresa, b_empresa);
    setTabOrder(b_empresa, Edit_Data_Inicial);
    setTabOrder(Edit_Data_Inicial, Edit_Data_Final);
    setTabOrder(Edit_Data_Final, Edit1);
    setTabOrder(Edit1, SpeedButton2);
}

// Puts the window in its closed state: no grid, no inclusion option, no adding or deleting.
// CheckBox2Click is called by hand to bring the base date and the editor's switch in line with the
// block H box.
void TF_ExportacaoEFD203::FormShow()
{
    TF_Print_Form5::FormShow();
    resize(835, 350);
    GroupBox1->setVisible(false);
    Label5->setVisible(false);
    cxRadioGroup3->setVisible(false);
    CheckBox2Click();
    b_AdicionaProduto->setEnabled(false);
    b_ExcluiProduto->setEnabled(false);
    MemoEmpresa->setFocus();
}

// Switching block H on proposes the end of the period as base date, so a period ending 31/12/2011
// gives 31/12/2011; switching it off empties the date and closes the editor too.
void TF_ExportacaoEFD203::CheckBox2Click()
{
    const bool bloco = CheckBox2->isChecked();
    cxDateEdit1->setEnabled(bloco);
    cxDateEdit1->setDate(bloco ? Edit_Data_Final->date() : QDate());
    CheckBox1->setEnabled(bloco);
    SpeedButton1->setEnabled(false);
    if (bloco) {
        // With the editor on, the generate button is left alone, because there it depends on the
        // load.
        if (!CheckBox1->isChecked())
            B_Imprime->setEnabled(true);
        return;
    }
    Label5->setVisible(false);
    cxRadioGroup3->setVisible(false);
    if (CheckBox1->isChecked()) {
        CheckBox1->setChecked(false);
        // CheckBox1Click does the real closing: it hides the grid, closes the dataset, restores
        // the window's height and enables the generate button.
        CheckBox1Click();
        // Block H off: the base date stays off whatever the editor's switch undid.
        cxDateEdit1->setEnabled(false);
        cxDateEdit1->setDate(QDate());
        SpeedButton1->setEnabled(false);
    }
}

// Either direction of the switch discards the load: the flag is reset, the dataset closed and the
// parameters unlocked. A file with the editor on then has to wait for SpeedButton1Click.
void TF_ExportacaoEFD203::CheckBox1Click()
{
    const bool editar = CheckBox1->isChecked();
    inventarioCarregado_ = false;
    GroupBox1->setVisible(editar);
    Label5->setVisible(editar);
    cxRadioGroup3->setVisible(editar);
    // The layouts measure what is left in view before the window takes its
    // size, never below what its controls need.
    for (QWidget* w : ClientArea->findChildren<QWidget*>())
        if (w->layout()) {
            w->layout()->invalidate();
            w->updateGeometry();
        }
    ClientArea->updateGeometry();
    for (QLayout* l : {ClientArea->layout(), layout()})
        if (l) {
            l->invalidate();
            l->activate();
        }
    // The extra height, 621 against 350, makes room for the grid.
    resize(835, editar ? 621 : 350);
    SpeedButton1->setEnabled(editar);
    // With the editor on, a file follows its own load.
    B_Imprime->setEnabled(!editar);
    b_AdicionaProduto->setEnabled(false);
    b_ExcluiProduto->setEnabled(false);
    travaParametros(false);
    Q_InventarioEFD.close();
}

// Two locks meet here: the entry's, kept in parametrosHabilitados_, and the load's, passed as
// travar. The load locks company, period and base date because the rows in the grid were computed
// for them; a later change would pair the file with another inventory.
void TF_ExportacaoEFD203::travaParametros(bool travar)
{
    // What the entry locked stays locked; the base date is the load's alone.
    const bool periodo = !travar && parametrosHabilitados_;
    // The memo may be enabled again even when the entry locked it, because that lock is its
    // read-only state, which this call leaves untouched.
    MemoEmpresa->setEnabled(!travar);
    for (QWidget* w : {static_cast<QWidget*>(Edit_Data_Inicial), static_cast<QWidget*>(Edit_Data_Final)}) {
        w->setEnabled(periodo);
        corDeEdicao(w, periodo);
    }
    corDeEdicao(MemoEmpresa, !travar && parametrosHabilitados_);
    cxDateEdit1->setEnabled(!travar && CheckBox2->isChecked());
    corDeEdicao(cxDateEdit1, !travar);
}

// Reads the controls afresh on each call. opcaoInclusao is the position of the checked option: 0
// for the system's values, 1 for the last processing, 2 for empty.
efd::OpcoesInventario TF_ExportacaoEFD203::opcoesInventario() const
{
    efd::OpcoesInventario o;
    o.codigoEmpresa = parametros().codigoEmpresa;
    o.dataInicial = Edit_Data_Inicial->date();
    o.dataFinal = Edit_Data_Final->date();
    o.dataBase = cxDateEdit1->date();
    o.opcaoInclusao = cxRadioGroup3Itens->checkedId();
    return o;
}

// The state of the inventory group as the run receives it. A derived window overrides this to
// describe its own kind of selection, and B_ImprimeClick stays the same for both.
efd::OpcoesBlocoH004 TF_ExportacaoEFD203::opcoesBlocoH() const
{
    efd::OpcoesBlocoH004 o;
    o.gerar = CheckBox2->isChecked();
    o.dataBase = cxDateEdit1->date();
    o.editar = CheckBox1->isChecked();
    o.opcaoInclusao = cxRadioGroup3Itens->checkedId();
    o.carregado = inventarioCarregado_;
    return o;
}

void TF_ExportacaoEFD203::SpeedButton1Click()
{
    travaParametros(true);
    B_Imprime->setEnabled(true);
    // Read once, so that the question, the audit text, the regenerated rows and the opened grid
    // all speak of the same options.
    const efd::OpcoesInventario o = opcoesInventario();
    if (!dialogs::confirm(efd::InventarioEFD::confirmacao(o.opcaoInclusao), this))
        return;
    LogAuditoriaAtivo = true;
    GravaLogAuditoria(efd::InventarioEFD::textoAuditoria(o, cxDateEdit1->text()), QStringLiteral("Insert"),
                      QStringLiteral("F_ExportacaoEFD"));
    inventario_.regenera(o);
    // The grid is opened after the regeneration so that it shows the new rows. The loaded flag
    // follows both calls, so a first load that fails with an exception is not counted as loaded.
    efd::InventarioEFD004::abreGrade(Q_InventarioEFD, o);
    inventarioCarregado_ = true;
    b_AdicionaProduto->setEnabled(true);
    b_ExcluiProduto->setEnabled(true);
    B_Imprime->setEnabled(true);
}

// The loaded rows were made under the option chosen before, so they are dropped. idClicked also
// fires when the checked option is clicked again, which discards the load just the same.
void TF_ExportacaoEFD203::cxRadioGroup3Click()
{
    inventarioCarregado_ = false;
    Q_InventarioEFD.close();
}

void TF_ExportacaoEFD203::b_AdicionaProdutoClick()
{
    Q_InventarioEFD.append();
    cxGrid1->setFocus();
    // Puts the cursor in the new row's first column, which is the item code.
    cxGrid1->setCurrentIndex(cxGrid1->model()->index(Q_InventarioEFD.recNo(), 0));
}

void TF_ExportacaoEFD203::b_ExcluiProdutoClick()
{
    if (!dialogs::confirm(QStringLiteral("Deseja excluir registro?"), this))
        return;
    Q_InventarioEFD.deleteRow();
}

// The menu action and its shortcut are not disabled with the button, so the button's state is
// tested here. That keeps both paths closed until a load has enabled it.
void TF_ExportacaoEFD203::Adiciona3Click()
{
    if (b_AdicionaProduto->isEnabled())
        b_AdicionaProdutoClick();
}

void TF_ExportacaoEFD203::Exclui3Click()
{
    if (b_ExcluiProduto->isEnabled())
        b_ExcluiProdutoClick();
}

void TF_ExportacaoEFD203::cxGrid1DBTableView1COD_ITEMPropertiesButtonClick()
{
    const QVariant escolhido = pesquisaItem(inventario_.sqlItens());
    // A null value means nothing was chosen, and the row stays as it was.
    if (escolhido.isNull())
        return;
    // defineItem writes to the current row, which must be open for change. edit() is called only
    // from another state, so a row being inserted stays an insertion.
    const auto estado = Q_InventarioEFD.state();
    if (estado != kdb::Dataset::State::Edit && estado != kdb::Dataset::State::Insert)
        Q_InventarioEFD.edit();
    inventario_.defineItem(Q_InventarioEFD, escolhido.toString());
}

void TF_ExportacaoEFD203::cxGrid1DBTableView1PropertiesValidate(const QString& campo)
{
    efd::validaCelulaInventario(inventario_, Q_InventarioEFD, campo);
}

void TF_ExportacaoEFD203::montaEditor()
{
    using dialogs::connectGuarded;
    using widgets::DbGridColumn;
    // Options and sequence number are passed as functions, so they are fetched when the dataset
    // needs them and not now, while the controls are still empty.
    inventario_.preparaGrade(
        Q_InventarioEFD, [this] { return opcoesInventario(); },
        [] { return QVariant(ProximoSequencial(QStringLiteral("korva_fis.sq_inventario_efd"))); });
    cxGrid1->setDataset(&Q_InventarioEFD);
    // Titles pass through fromUtf8 because headings such as "Código" have accents; field names and
    // formats are plain ASCII. Description and unit are read-only, as they follow from the item
    // code.
    auto coluna = [](const char* campo, const char* titulo, const char* formato, bool soLeitura, int largura) {
        DbGridColumn c = DbGridColumn::field(QString::fromLatin1(campo), QString::fromUtf8(titulo), largura,
                                             QString::fromLatin1(formato));
        c.readOnly = soLeitura;
        return c;
    };
    DbGridColumn codigo = coluna("COD_ITEM", "Código", "", false, 90);
    codigo.footer = DbGridColumn::Footer::Count;
    DbGridColumn total = coluna("VL_ITEM", "Total Item", ",0.00", false, 100);
    total.footer = DbGridColumn::Footer::Sum;
    total.footerFormat = QStringLiteral("0.00");
    cxGrid1->setColumns({codigo, coluna("DESCRICAO", "Descrição Item", "", true, 260),
                         coluna("UNID", "Unid", "", true, 50), coluna("QTD", "Qtde", ",0.000", false, 90),
                         coluna("VL_UNIT", "Valor", ",0.000000", false, 100), total});
    connect(cxGrid1->datasetModel(), &widgets::DatasetModel::fieldEdited, this, [this](int, const QString& campo) {
        dialogs::guarded([&] { cxGrid1DBTableView1PropertiesValidate(campo); });
    });
    cxGrid1->installEventFilter(this);

    PopupMenu4 = TF_ExportacaoEFD::menuItensInventario(this, Adiciona3, Modifica3, Exclui3);
    for (QAction* a : {Adiciona3, Modifica3, Exclui3}) {
        // With this context the shortcuts work only while the focus is in the grid or in a cell
        // editor inside it, so the same keys remain free in the other fields.
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        cxGrid1->addAction(a);
    }
    cxGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    // An item view reports the position in its viewport's coordinates, so the viewport does the
    // conversion to screen coordinates.
    connect(cxGrid1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu4->popup(cxGrid1->viewport()->mapToGlobal(p)); });

    connectGuarded(b_AdicionaProduto, &QToolButton::clicked, this, [this](bool) { b_AdicionaProdutoClick(); });
    connectGuarded(b_ExcluiProduto, &QToolButton::clicked, this, [this](bool) { b_ExcluiProdutoClick(); });
    connectGuarded(Adiciona3, &QAction::triggered, this, [this](bool) { Adiciona3Click(); });
    connectGuarded(Exclui3, &QAction::triggered, this, [this](bool) { Exclui3Click(); });
}

// The code goes both into v_CodigoEmpresa, which parametros() prefers to the database's current
// company, and into the memo as a line. Since that line is appended, a second call lists both
// companies. The parameters are locked at the end.
void TF_ExportacaoEFD203::Prepara(int CodigoEmpresa, const QDate& dataInicial, const QDate& dataFinal,
                                  const QString& caminhoArquivo)
{
    v_CodigoEmpresa = CodigoEmpresa;
    MemoEmpresa->appendPlainText(QString::number(CodigoEmpresa));
    Edit_Data_Inicial->setDate(dataInicial);
    Edit_Data_Final->setDate(dataFinal);
    Edit1->setText(caminhoArquivo);
    HabilitarParametros(false);
}

void TF_ExportacaoEFD203::GerenciarExportacaoEFD(int CodigoEmpresa, const QDate& dataInicial, const QDate& dataFinal,
                                                 const QString& caminhoArquivo)
{
    Prepara(CodigoEmpresa, dataInicial, dataFinal, caminhoArquivo);
    ShowModal();
}

// Text fields become read-only, so their content can still be selected and copied, while buttons
// and dates are disabled. The flag is kept so that travaParametros does not reopen the period when
// a load is discarded.
void TF_ExportacaoEFD203::HabilitarParametros(bool habilitar)
{
    parametrosHabilitados_ = habilitar;
    MemoEmpresa->setReadOnly(!habilitar);
    corDeEdicao(MemoEmpresa, habilitar);
    Edit1->setReadOnly(!habilitar);
    corDeEdicao(Edit1, habilitar);
    for (QWidget* w : {static_cast<QWidget*>(b_empresa), static_cast<QWidget*>(Edit_Data_Inicial),
                       static_cast<QWidget*>(Edit_Data_Final), static_cast<QWidget*>(SpeedButton2)})
        w->setEnabled(habilitar);
}

void TF_ExportacaoEFD203::b_empresaClick()
{
    // Disabling the button is not enough, since F3 in the memo calls this method directly; the
    // same holds for the path in SpeedButton2Click.
    if (MemoEmpresa->isReadOnly())
        return;
    MemoEmpresa->setFocus();
    const QVariant escolhida = pesquisa(sqlEmpresas());
    if (!escolhida.isNull())
        MemoEmpresa->appendPlainText(escolhida.toString());
}

void TF_ExportacaoEFD203::SpeedButton2Click()
{
    if (Edit1->isReadOnly())
        return;
    const QDate inicio = Edit_Data_Inicial->date();
    // The proposed name carries the month of the start date in two digits: March gives EFD-03.txt,
    // and an invalid date EFD-00.txt. The folder is that of the path already entered, or the home
    // folder when there is none.
    const QString nome = QStringLiteral("EFD-%1.txt").arg(inicio.isValid() ? inicio.month() : 0, 2, 10, QChar(u'0'));
    const QString pasta = Edit1->text().trimmed().isEmpty() ? QDir::homePath()
                                                            : QFileInfo(Edit1->text().trimmed()).absolutePath();
    const QString escolhido = dialogs::saveTextFileName(QDir(pasta).filePath(nome), this);
    if (!escolhido.isEmpty())
        Edit1->setText(escolhido);
}

// The base date follows the end of the period only while it can be edited, so neither a locked
// load nor a switched-off block H is touched. Leaving the field copies the date even if it is
// unchanged.
void TF_ExportacaoEFD203::Edit_Data_FinalExit()
{
    if (cxDateEdit1->isEnabled())
        cxDateEdit1->setDate(Edit_Data_Final->date());
}

efd::EfdRunParams TF_ExportacaoEFD203::parametros() const
{
    efd::EfdRunParams p;
    // A company handed over by Prepara wins; with 0 or less the database session's company is
    // asked for.
    p.codigoEmpresa =
        v_CodigoEmpresa > 0
            ? v_CodigoEmpresa
            : int(
                Data_Base().selectValue(QStringLiteral("SELECT KORVA.PKG_KORVA.Get_Empresa EMPRESA FROM DUAL")).toInt());
    // Each line becomes one entry, so "7" and "12" on two lines give two companies, and a blank
    // line gives an empty entry. An empty memo is left out because split would return one empty
    // string instead of an empty list.
    const QString memo = MemoEmpresa->toPlainText();
    if (!memo.isEmpty())
        p.empresas = memo.split(u'\n');
    p.dataInicial = Edit_Data_Inicial->date();
    p.dataFinal = Edit_Data_Final->date();
    p.caminhoArquivo = Edit1->text();
    // 0 stands for the original file and 1 for the substitute, the positions in cxRadioGroup1.
    p.codigoFinalidade = cxRadioGroup1Itens->checkedId();
    return p;
}

// concluido_ becomes true only after gerar returns, so a refusal or any other exception leaves it
// false.
void TF_ExportacaoEFD203::B_ImprimeClick(QObject* Sender)
{
    TF_Print_Form5::B_ImprimeClick(Sender);
    concluido_ = false;
    // A cell being typed reaches the stored inventory before the run reads it.
    if (CheckBox2->isChecked() && CheckBox1->isChecked() && Q_InventarioEFD.isOpen()) {
        const auto estado = Q_InventarioEFD.state();
        if (estado == kdb::Dataset::State::Edit || estado == kdb::Dataset::State::Insert)
            Q_InventarioEFD.post();
    }
    efd::ExportacaoEFDLista run(Data_Base(), layout_, parametros());
    run.setBlocoH(opcoesBlocoH());
    run.setVisualizador([this](const QList<efd::LinhaInconsistencia>& linhas) {
        // The report works on this model by pointer. Declared first, it is destroyed last, after
        // the preview and the report.
        efd::InconsistenciasModel modelo(linhas);
        const std::unique_ptr<kreport::Report> relatorio = RB_Inscricao(&modelo);
        TF_Preview preview(this);
        preview.Execute(*relatorio);
    });
    // With the editor on, the next file needs the inventory loaded again.
    struct Descansa {
        TF_ExportacaoEFD203* w;
        ~Descansa()
        {
            // As a destructor this runs on every way out, exceptions included, so a failed run
            // also asks for a new load.
            if (w->CheckBox1->isChecked())
                w->B_Imprime->setEnabled(false);
        }
    } descansa{this};
    try {
        run.gerar();
    } catch (const dialogs::SilentAbort&) {
        // A refusal of the company list leaves the focus in the memo.
        if (MemoEmpresa->isEnabled())
            MemoEmpresa->setFocus();
        // Passed on after the focus is set, so the caller still sees the run as aborted.
        throw;
    }
    concluido_ = true;
}

bool TF_ExportacaoEFD203::eventFilter(QObject* watched, QEvent* event)
{
    // The focus event is only observed: it goes on to the base filter below, so the date editor
    // still handles it. A handled F3, in contrast, returns true and stops there.
    if (event->type() == QEvent::FocusOut && watched == Edit_Data_Final->lineEdit())
        dialogs::guarded([this] { Edit_Data_FinalExit(); });
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F3) {
        if (watched == MemoEmpresa && layout_.window.f3Keys) {
            dialogs::guarded([this] { b_empresaClick(); });
            return true;
        }
        if (watched == Edit1 && layout_.window.f3Keys) {
            dialogs::guarded([this] { SpeedButton2Click(); });
            return true;
        }
        // F3 opens the item search only on the code column of an open inventory, and does not
        // depend on the layout's f3Keys.
        if (watched == cxGrid1 && Q_InventarioEFD.isOpen()
            && cxGrid1->fieldOf(cxGrid1->currentIndex().column()) == QLatin1String("COD_ITEM")) {
            dialogs::guarded([this] { cxGrid1DBTableView1COD_ITEMPropertiesButtonClick(); });
            return true;
        }
    }
    return TF_Print_Form5::eventFilter(watched, event);
}
