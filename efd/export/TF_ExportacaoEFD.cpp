/*
 * Lets the user set the options of an EFD run, load and hand-edit the inventory of block H, and
 * start the run. The constructor builds the controls and wires them, FormShow brings them to their
 * opening state, and the layout decides which rows, locks and sizes apply. CheckBox2Click and
 * chkRegistroH010Click open or lock the editor, SpeedButton1Click regenerates the stored inventory
 * and opens it in the grid, and B_ImprimeClick hands a snapshot of the controls to ExportacaoEFD.
 * The handlers share the dataset Q_InventarioEFD, the account code, the price table's number and
 * the flag that tells whether an inventory was loaded.
 */
#include "TF_ExportacaoEFD.h"

#include "ExportacaoEFD.h"
#include "RB_Inscricao.h"

#include <db/Query.h>
#include <dialogs/Dialogs.h>
#include <dialogs/SlotGuard.h>
#include <efd/frame/RunContext.h>
#include <framework/database/TDataModule_Library.h>
#include <framework/print/TF_Preview.h>
#include <report/Report.h>
#include <framework/routines/AuditLog.h>
#include <framework/windows/TF_PesquisaGlobal5.h>
#include <widgets/DateEditor.h>
#include <widgets/DbGrid.h>
#include <widgets/DatasetModel.h>
#include <widgets/DisplayFormat.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Each button's id is its caption's position in the list, and callers take checkedId() straight as
// an option value, so reordering the captions changes what a choice means. The list needs at least
// one caption, because button 0 is checked without a test.
QGroupBox* grupoOpcoes(QWidget* parent, const QString& nome, const QString& titulo, const QStringList& itens,
                       QButtonGroup*& grupo)
{
    auto* box = new QGroupBox(titulo, parent);
    box->setObjectName(nome);
    grupo = new QButtonGroup(box);
    auto* l = new QHBoxLayout(box);
    for (int i = 0; i < itens.size(); ++i) {
        auto* b = new QRadioButton(itens[i], box);
        // A caption's trailing blanks pad it where there is room; they ask for none.
        const QString& t = itens[i];
        // Finds where the text ends without its trailing blanks: "Custo Médio Ponderado" followed
        // by five blanks has size 26 and ends with fim at 21.
        qsizetype fim = t.size();
        while (fim > 0 && t.at(fim - 1) == u' ')
            --fim;
        // The minimum is the button's own size hint less the width of the blanks, so a narrow
        // window may squeeze the padding away but not the caption. A caption without trailing
        // blanks keeps the default minimum.
        if (fim < t.size())
            b->setMinimumWidth(b->sizeHint().width() - b->fontMetrics().horizontalAdvance(t.mid(fim)));
        grupo->addButton(b, i);
        l->addWidget(b);
    }
    grupo->button(0)->setChecked(true);
    l->addStretch();
    return box;
}

// Names the widget and returns it with its own type, so that it can be created, named and assigned
// in one expression.
template <class W>
W* nomeado(W* w, const char* nome)
{
    w->setObjectName(QString::fromLatin1(nome));
    return w;
}

// The edit's base colour: the window's when it takes input, grey when not.
void corDeEdicao(QWidget* w, bool ativo)
{
    // Changes the colour alone. Whether the widget takes input is set apart with setEnabled(), so
    // callers that switch an edit on or off have to do both.
    QPalette p = w->palette();
    p.setColor(QPalette::Base, ativo ? w->style()->standardPalette().color(QPalette::Base)
                                     : w->style()->standardPalette().color(QPalette::Button));
    w->setPalette(p);
}

} // namespace

// inventario_ keeps a reference to its layout, so it is given the member layout_, which lives as
// long as the window, and not the parameter, which has been moved from and ends with the
// constructor.
TF_ExportacaoEFD::TF_ExportacaoEFD(QWidget* AOwner, int CodigoEmpresa, int IdApuracao, int geraBloco1010,
                                         const QDate& dataInicial, const QDate& dataFinal,
                                         const QString& caminhoArquivo, const QVariant& contaContabil,
                                         efd::LayoutDef layout)
    : TF_Print_Form5(AOwner)
    , Q_InventarioEFD(Data_Base())
    , layout_(std::move(layout))
    , inventario_(Data_Base(), layout_)
{
    // The window's name is its class's without the "T".
    setObjectName(layout_.windowClass.mid(1));
    setWindowTitle(layout_.windowCaption);
    // The controls come first, because montaEditor connects signals and installs event filters on
    // the pointers that montaControles fills. Both run before the period and company are set, so
    // anything they need of those is read later through a lambda.
    montaControles();
    montaEditor();

    vconta_contabil = QVariant();
    v_CodigoEmpresa = CodigoEmpresa;
    v_DataInicial = dataInicial;
    v_DataFinal = dataFinal;
    v_idApuracaoIcms = IdApuracao;
    v_caminhoArquivo = caminhoArquivo.trimmed();
    v_geraBloco1010 = geraBloco1010;

    cxdDataBase->setEnabled(true);
    corDeEdicao(cxdDataBase, true);
    cxdDataBase->setDate(dataFinal);
    resize(layout_.window.size);

    // A window without the account row takes none.
    if (layout_.window.accountRow && !contaContabil.isNull()) {
        // The account is kept before its text is looked up, so the code reaches the run even when
        // the look-up finds no description to show.
        vconta_contabil = contaContabil;
        buscaContaContabil(contaContabil);
    }
}

TF_ExportacaoEFD::~TF_ExportacaoEFD() = default;

// Builds the same controls for each layout and then hides the rows a layout lacks. The other
// methods can therefore use every control pointer without testing whether its row exists.
void TF_ExportacaoEFD::montaControles()
{
    botaoGerarArquivo(B_Imprime, QStringLiteral("Gerar arquivo"));
    B_Visualiza->setVisible(false);

    QWidget* c = ClientArea;
    auto* inventario = nomeado(new QGroupBox(c), "GroupBoxInventario");
    auto* g = new QGridLayout(inventario);
    CheckBox2 = nomeado(new QCheckBox(QStringLiteral("Gerar Bloco H - Inventário Físico"), inventario), "CheckBox2");
    lblDataBase = nomeado(new QLabel(QStringLiteral("Data Base"), inventario), "lblDataBase");
    cxdDataBase = nomeado(new widgets::DateEditor(inventario), "cxdDataBase");
    // A lambda and not a value: v_DataFinal is assigned only after this method has returned.
    cxdDataBase->setReferenceDate([this] { return v_DataFinal; });
    chkRegistroH010 = new QCheckBox(QStringLiteral("Editar Itens do Inventário - RegistroH010"), inventario);
    chkRegistroH010->setObjectName(layout_.window.editorSwitchName);
    SpeedButton1 = nomeado(new QToolButton(inventario), "SpeedButton1");
    SpeedButton1->setText(QStringLiteral("..."));
    chkItensInativos
        = nomeado(new QCheckBox(QStringLiteral("Não incluir Itens Inativos"), inventario), "chkItensInativos");
    chkItensInativos->setChecked(true);
    chkItensInativos->setEnabled(false);
    lblValorUnitarioBaseado = nomeado(new QLabel(QStringLiteral("Valor Unitário Baseado em"), inventario),
                                      "lblValorUnitarioBaseado");
    // The captions stand in the order of TValorUnitario, from 0 for the product's cost to 3 for
    // the last entry, and "Tabela Preço Estoque" at position 2 is what the code compares with
    // vuTabelaPreco.
    cxRadioGroup2ValorUnitario = grupoOpcoes(
        inventario, QStringLiteral("cxRadioGroup2ValorUnitario"), QString(),
        // The captions' trailing blanks are the window's own.
        {QStringLiteral("Custo do Produto            "), QStringLiteral("Custo Médio Ponderado     "),
         QStringLiteral("Tabela Preço Estoque"), QStringLiteral("Última Entrada        ")},
        cxRadioGroup2ValorUnitarioItens);
    Label5 = nomeado(new QLabel(QStringLiteral("Opção de Inclusão"), inventario), "Label5");
    // The order is that of TOpcaoInclusao: 0 system values, 1 last processing, 2 empty.
    cxRadioGroup3 = grupoOpcoes(
        inventario, QStringLiteral("cxRadioGroup3"), QString(),
        {QStringLiteral("Valores do Sistema"), QStringLiteral("Último Processamento"), QStringLiteral("Vazio")},
        cxRadioGroup3Itens);
    L_TabelaPreco = nomeado(new QLabel(QStringLiteral("Tabela Preço"), inventario), "L_TabelaPreco");
    Ed_TabelaPreco = nomeado(new QLineEdit(QStringLiteral("0"), inventario), "Ed_TabelaPreco");
    Btn_TabelaPreco = nomeado(new QToolButton(inventario), "Btn_TabelaPreco");
    Btn_TabelaPreco->setText(QStringLiteral("..."));
    L_DescricaoTabela = nomeado(new QLabel(QStringLiteral("<Todos>"), inventario), "L_DescricaoTabela");
    L_DescricaoTabela->setStyleSheet(QStringLiteral("font-weight: bold; color: navy;"));
    // The price-table row starts hidden; cxRadioGroup2ValorUnitarioClick shows it when the
    // valuation by price table is chosen.
    for (QWidget* w : {static_cast<QWidget*>(L_TabelaPreco), static_cast<QWidget*>(Ed_TabelaPreco),
                       static_cast<QWidget*>(Btn_TabelaPreco), static_cast<QWidget*>(L_DescricaoTabela)})
        w->setVisible(false);
    lblContaContabilTitulo
        = nomeado(new QLabel(QStringLiteral("Conta Contábil"), inventario), "lblContaContabilTitulo");
    DBEdtConta = nomeado(new QLineEdit(inventario), "DBEdtConta");
    b_conta_contabil = nomeado(new QToolButton(inventario), "b_conta_contabil");
    b_conta_contabil->setText(QStringLiteral("..."));
    lblContaContabil = nomeado(new QLabel(inventario), "lblContaContabil");
    lblContaContabil->setStyleSheet(QStringLiteral("font-weight: bold; color: navy;"));

    g->addWidget(CheckBox2, 0, 0, 1, 2);
    g->addWidget(lblDataBase, 0, 2);
    g->addWidget(cxdDataBase, 0, 3);
    if (layout_.window.fixedSize) {
        // The editor switch over the first two columns: the labels' column
        // stays narrow and the option groups beside it hold in a narrower window.
        g->addWidget(chkRegistroH010, 1, 0, 1, 2);
        g->addWidget(SpeedButton1, 1, 2);
        g->addWidget(chkItensInativos, 1, 3, 1, 2);
    } else {
        g->addWidget(chkRegistroH010, 1, 0);
        g->addWidget(SpeedButton1, 1, 1);
        g->addWidget(chkItensInativos, 1, 2, 1, 2);
    }
    g->addWidget(lblValorUnitarioBaseado, 2, 0);
    g->addWidget(cxRadioGroup2ValorUnitario, 2, 1, 1, 5);
    g->addWidget(Label5, 3, 0);
    g->addWidget(cxRadioGroup3, 3, 1, 1, 5);
    g->addWidget(L_TabelaPreco, 4, 0);
    g->addWidget(Ed_TabelaPreco, 4, 1, 1, 2);
    g->addWidget(Btn_TabelaPreco, 4, 3);
    g->addWidget(L_DescricaoTabela, 4, 4);
    g->addWidget(lblContaContabilTitulo, 5, 0);
    g->addWidget(DBEdtConta, 5, 1, 1, 2);
    g->addWidget(b_conta_contabil, 5, 3);
    g->addWidget(lblContaContabil, 5, 4);
    // Column 5 holds nothing but the tail of the two option groups, which span columns 1 to 5.
    // Giving it the stretch sends spare width there instead of pulling the labels and edits apart.
    g->setColumnStretch(5, 1);

    // The rows the layout's window lacks stay out of view (a hidden control
    // takes no room) and out of the run's options.
    const efd::LayoutDef::Window& janela = layout_.window;
    if (!janela.inactiveItemsRow) {
        // Hiding is not enough: parametros() and opcoesInventario() read the box whether it is in
        // view or not, and it was ticked above, so a layout without the row would otherwise leave
        // inactive items out.
        chkItensInativos->setChecked(false);
        chkItensInativos->setVisible(false);
    }
    if (!janela.accountRow)
        for (QWidget* w : {static_cast<QWidget*>(lblContaContabilTitulo), static_cast<QWidget*>(DBEdtConta),
                           static_cast<QWidget*>(b_conta_contabil), static_cast<QWidget*>(lblContaContabil)})
            w->setVisible(false);

    cxRadioGroup1 = grupoOpcoes(
        c, QStringLiteral("cxRadioGroup1"), QStringLiteral("Finalidade do Arquivo"),
        {QStringLiteral("Remessa do Arquivo Original"), QStringLiteral("Remessa do Arquivo Substituto")},
        cxRadioGroup1Itens);

    // Fills the grid and the two button members through its reference parameters; montaEditor uses
    // them later.
    GroupBox1 = grupoItensInventario(c, cxGrid1, b_AdicionaProduto, b_ExcluiProduto);

    auto* l = new QVBoxLayout(c);
    l->addWidget(inventario);
    l->addWidget(cxRadioGroup1);
    l->addWidget(GroupBox1);
    // This spacer keeps the groups packed at the top. Its stretch factor is 0, so it yields the
    // spare height to GroupBox1 when that gets factor 1 below.
    l->addStretch();
    // At a fixed size the open editor reaches the window's foot.
    if (layout_.window.fixedSize)
        l->setStretchFactor(GroupBox1, 1);
}

// Shows an account from its internal code, while DBEdtContaExit goes from the typed number to the
// code. It changes only the two texts, leaves them alone when no row is found, and does not touch
// vconta_contabil.
void TF_ExportacaoEFD::buscaContaContabil(const QVariant& codigo)
{
    kdb::Query q(Data_Base());
    q.setSql(efd::loadSql(QStringLiteral(":/efd/export/Q_ContaContabil.sql")));
    q.setParam(QStringLiteral("CODIGO"), codigo);
    q.open();
    if (!q.eof()) {
        lblContaContabil->setText(q.field(QStringLiteral("DESCRICAO")).asString());
        DBEdtConta->setText(q.field(QStringLiteral("CONTA")).asString());
    }
    q.close();
}

// Sets the opening state after the base class has done its part. It overrides the base date the
// constructor put in: unless block H is ticked by now, the date is blanked and the date, editor
// switch and account controls are disabled.
void TF_ExportacaoEFD::FormShow()
{
    TF_Print_Form5::FormShow();
    GroupBox1->setVisible(false);
    Label5->setVisible(false);
    cxRadioGroup3->setVisible(false);
    cxRadioGroup2ValorUnitario->setVisible(false);
    lblValorUnitarioBaseado->setVisible(false);
    const bool blocoH = CheckBox2->isChecked();
    cxdDataBase->setEnabled(blocoH);
    if (blocoH)
        cxdDataBase->setDate(v_DataFinal);
    else
        cxdDataBase->setDate(QDate());
    chkRegistroH010->setEnabled(blocoH);
    SpeedButton1->setEnabled(false);
    DBEdtConta->setEnabled(blocoH);
    b_conta_contabil->setEnabled(blocoH);
    corDeEdicao(DBEdtConta, blocoH);
    // As large as what is left in view, with no empty strip below it.
    for (QLayout* l : {ClientArea->layout(), layout()}) {
        // Layouts cache their sizes, so after the hiding above they have to be invalidated before
        // sizeHint() is asked. The client area goes first, because the window's own layout
        // measures from it.
        if (l) {
            l->invalidate();
            l->activate();
        }
    }
    if (layout_.window.fixedSize)
        redimensiona(layout_.window.size);
    else
        resize(sizeHint());
}

QDate TF_ExportacaoEFD::dataBase() const
{
    return cxdDataBase->date();
}

// Creates the grid's context menu and hands its three actions back through the references; the
// caller connects them. The menu belongs to parent and the actions to the menu, so none of them is
// deleted by hand.
QMenu* TF_ExportacaoEFD::menuItensInventario(QWidget* parent, QAction*& adiciona, QAction*& modifica,
                                             QAction*& exclui)
{
    auto* menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("PopupMenu4"));
    adiciona = menu->addAction(QStringLiteral("Adiciona"));
    adiciona->setShortcut(QKeySequence(Qt::Key_Insert));
    modifica = menu->addAction(QStringLiteral("Modifica"));
    modifica->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Return));
    modifica->setEnabled(false);
    exclui = menu->addAction(QStringLiteral("Exclui"));
    exclui->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
    return menu;
}

QGroupBox* TF_ExportacaoEFD::grupoItensInventario(QWidget* parent, widgets::DbGrid*& grade, QToolButton*& inclui,
                                                  QToolButton*& exclui)
{
    auto* grupo = nomeado(new QGroupBox(QStringLiteral("Registro H010 - Itens do Inventário"), parent), "GroupBox1");
    auto* gl = new QHBoxLayout(grupo);
    grade = nomeado(new widgets::DbGrid(grupo), "cxGrid1");
    inclui = nomeado(new QToolButton(grupo), "b_AdicionaProduto");
    inclui->setToolTip(QStringLiteral("Inclui Item"));
    inclui->setText(QStringLiteral("+"));
    exclui = nomeado(new QToolButton(grupo), "b_ExcluiProduto");
    exclui->setToolTip(QStringLiteral("Exclui Item"));
    exclui->setText(QStringLiteral("-"));
    // Created without a parent: addLayout() below makes it a child of the group's layout. The grid
    // has stretch 1 there, so it takes the width and the buttons keep their own.
    auto* botoes = new QVBoxLayout;
    botoes->addWidget(inclui);
    botoes->addWidget(exclui);
    botoes->addStretch();
    gl->addWidget(grade, 1);
    gl->addLayout(botoes);
    return grupo;
}

// A snapshot of the controls at the moment of the call; the run does not see later changes.
// nSeq_TabelaPreco must be up to date beforehand, which is why B_ImprimeClick reads the price
// table again first.
efd::ExportacaoEFDParams TF_ExportacaoEFD::parametros() const
{
    efd::ExportacaoEFDParams p;
    p.codigoEmpresa = v_CodigoEmpresa;
    p.idApuracaoIcms = v_idApuracaoIcms;
    p.dataInicial = v_DataInicial;
    p.dataFinal = v_DataFinal;
    p.caminhoArquivo = v_caminhoArquivo;
    // The id is the caption's position: 0 for the original file, 1 for the substitute.
    p.codigoFinalidade = cxRadioGroup1Itens->checkedId();
    p.geraBloco1010 = v_geraBloco1010;
    // The account the edit's exit (or the constructor) found, by its code:
    // H010 writes it as 0500 lists it.
    p.contaContabil = vconta_contabil;
    p.geraBlocoH = CheckBox2->isChecked();
    p.dataBase = dataBase();
    p.editarInventario = chkRegistroH010->isChecked();
    p.naoIncluirInativos = chkItensInativos->isChecked();
    p.valorUnitario = cxRadioGroup2ValorUnitarioItens->checkedId();
    p.opcaoInclusao = cxRadioGroup3Itens->checkedId();
    // True once SpeedButton1Click has finished a load. Toggling the editor switch or choosing
    // another inclusion option sets it back to false.
    p.inventarioCarregado = inventarioCarregado_;
    p.sequencialTabelaPreco = nSeq_TabelaPreco;
    return p;
}

void TF_ExportacaoEFD::B_ImprimeClick(QObject* Sender)
{
    // Comes first, so that a refused date stops the click before the base class acts and before
    // any state of this window changes.
    exigeDataBase();
    TF_Print_Form5::B_ImprimeClick(Sender);
    // The rows are closed to adding and deleting from here on; the next load in SpeedButton1Click
    // opens them again.
    b_AdicionaProduto->setEnabled(false);
    b_ExcluiProduto->setEnabled(false);
    // Zeroed so that a table chosen earlier does not reach a run valued in another way.
    // Ed_TabelaPrecoExit sets it again below when the valuation is by price table, and stops the
    // run there if the table is not found.
    nSeq_TabelaPreco = 0;
    concluido_ = false;
    if (CheckBox2->isChecked()) {
        // The table the edit names is read again for this run.
        if (cxRadioGroup2ValorUnitarioItens->checkedId() == efd::vuTabelaPreco)
            Ed_TabelaPrecoExit();
        // Posts the row still being edited. The dataset applies a post at once, so the stored
        // inventory has the typed values before the run starts.
        if (chkRegistroH010->isChecked() && Q_InventarioEFD.isOpen())
            Q_InventarioEFD.post();
    }

    // The run shows "Erro ao tentar gerar o arquivo!" or "Processamento
    // Concluído!" itself; its errors pass on to the button's guard.
    efd::ExportacaoEFD run(Data_Base(), layout_, parametros());
    // Set before gerar(), which calls it with the inconsistencies it found. The lambda uses this
    // window, which outlives the local run object.
    run.setVisualizador([this](const QList<efd::LinhaInconsistencia>& linhas) { RelatorioInconsistencias(linhas); });
    run.gerar();
    // Reached only when gerar() returns; an error that leaves it keeps concluido_ false.
    concluido_ = true;

    // A window whose inventory was edited generates only once.
    if (chkRegistroH010->isChecked())
        B_Imprime->setEnabled(false);
}

// The report does not own its model, so modelo is declared before it and destroyed after it.
// Execute() has to be done with the report when it returns, as all of these are locals.
void TF_ExportacaoEFD::RelatorioInconsistencias(const QList<efd::LinhaInconsistencia>& linhas)
{
    efd::InconsistenciasModel modelo(linhas);
    const std::unique_ptr<kreport::Report> relatorio = RB_Inscricao(&modelo);
    TF_Preview preview(this);
    preview.Execute(*relatorio);
}

// The inventory's counterpart of parametros(), read afresh on each call. The grid's dataset also
// calls it, through the lambda given to preparaGrade, whenever it opens or inserts a row.
efd::OpcoesInventario TF_ExportacaoEFD::opcoesInventario() const
{
    efd::OpcoesInventario o;
    o.codigoEmpresa = v_CodigoEmpresa;
    o.dataInicial = v_DataInicial;
    o.dataFinal = v_DataFinal;
    o.dataBase = dataBase();
    o.custo = cxRadioGroup2ValorUnitarioItens->checkedId();
    o.sequencialTabelaPreco = nSeq_TabelaPreco;
    o.naoIncluirInativos = chkItensInativos->isChecked();
    o.opcaoInclusao = cxRadioGroup3Itens->checkedId();
    return o;
}

// Runs once, from the constructor: a second call would connect each signal again and run the
// handlers twice.
void TF_ExportacaoEFD::montaEditor()
{
    using dialogs::connectGuarded;
    using widgets::DbGridColumn;
    // Uses the shared search window when there is one, else a temporary one that is destroyed on
    // return. The answer comes back by value, and the callers take a null one as nothing chosen.
    pesquisa = [this](const QString& sql) {
        std::unique_ptr<TF_PesquisaGlobal5> propria;
        TF_PesquisaGlobal5* janela = F_PesquisaGlobal5;
        if (!janela) {
            propria = std::make_unique<TF_PesquisaGlobal5>(this);
            janela = propria.get();
        }
        return janela->Open(sql, 1, 2, 3, pgWordSearch);
    };

    // The options are passed as a function because the company and period are not set yet at this
    // point and the controls change later; values taken now would bind the grid to an empty
    // period.
    inventario_.preparaGrade(Q_InventarioEFD, [this] { return opcoesInventario(); });
    cxGrid1->setDataset(&Q_InventarioEFD);
    // The titles carry accents and are read as UTF-8; field names and formats are plain ASCII, for
    // which Latin-1 is enough.
    auto coluna = [](const char* campo, const char* titulo, const char* formato, bool soLeitura, int largura) {
        DbGridColumn c = DbGridColumn::field(QString::fromLatin1(campo), QString::fromUtf8(titulo), largura,
                                             QString::fromLatin1(formato));
        c.readOnly = soLeitura;
        return c;
    };
    DbGridColumn codigo = coluna("COD_ITEM", "Código", "", false, 70);
    codigo.footer = DbGridColumn::Footer::Count;
    // Read-only because it is derived: editing QTD or VL_UNIT recomputes it through
    // cxGrid1DBTableView1PropertiesValidate.
    DbGridColumn total = coluna("VL_ITEM", "Total Item", ",0.00", true, 90);
    total.footer = DbGridColumn::Footer::Sum;
    total.footerFormat = QStringLiteral("0.00");
    QVector<DbGridColumn> colunas{codigo, coluna("DESCRICAO", "Descrição Item", "", true, 185)};
    if (layout_.editor.ownershipColumns)
        colunas << coluna("TIPO", "Tipo Estoque", "", true, 140)
                << coluna("NOME_ENTIDADE_TERCEIRO", "Entidade Terceiro", "", true, 140);
    // Quantity and unit value as H010 takes them: never negative, 3 and 6 decimals.
    DbGridColumn quantidade = coluna("QTD", "Qtde", ",0.000", false, 80);
    quantidade.amount = {3, false};
    DbGridColumn unitario = coluna("VL_UNIT", "Valor", ",0.000000", false, 85);
    unitario.amount = {6, false};
    colunas << coluna("UNID", "Unid", "", true, 45) << quantidade << unitario << total;
    cxGrid1->setColumns(colunas);
    // In a layout without editing in place the grid stays closed to typing until
    // b_AdicionaProdutoClick, or CheckBox2Click on an unlocked inventory, opens it.
    cxGrid1->setReadOnly(!layout_.editor.gridEditableInPlace);
    // The row number is dropped: the validation works on the dataset's current row and needs only
    // the field's name.
    connect(cxGrid1->datasetModel(), &widgets::DatasetModel::fieldEdited, this, [this](int, const QString& campo) {
        dialogs::guarded([&] { cxGrid1DBTableView1PropertiesValidate(campo); });
    });
    cxGrid1->installEventFilter(this);

    PopupMenu4 = menuItensInventario(this, Adiciona3, Modifica3, Exclui3);
    cxGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    // A switch kept on the grid itself. CheckBox2Click turns it off while the inventory is locked,
    // and the handler below reads it each time the menu is asked for.
    cxGrid1->setProperty("menuAtivo", true);
    // A scroll area reports this point in its viewport's coordinates, so it is mapped from the
    // viewport; mapping from the grid would put the menu off by the header.
    connect(cxGrid1, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        if (cxGrid1->property("menuAtivo").toBool())
            PopupMenu4->popup(cxGrid1->viewport()->mapToGlobal(p));
    });

    // clicked() and idClicked() come from the user and not from setChecked(). Code that changes a
    // box itself therefore has to call the handler too, as CheckBox2Click does with the editor
    // switch.
    connectGuarded(CheckBox2, &QCheckBox::clicked, this, [this](bool) { CheckBox2Click(); });
    connectGuarded(chkRegistroH010, &QCheckBox::clicked, this, [this](bool) { chkRegistroH010Click(); });
    if (layout_.editor.baseDateExit) {
        // Return, a day picked, and leaving the typed date.
        connectGuarded(cxdDataBase, &widgets::DateEditor::editingFinished, this, [this] { cxdDataBaseExit(); });
        // The filter goes on the inner line edit, since that is the widget that receives the focus
        // events, not the date editor around it.
        cxdDataBase->lineEdit()->installEventFilter(this);
    }
    connectGuarded(SpeedButton1, &QToolButton::clicked, this, [this](bool) { SpeedButton1Click(); });
    connectGuarded(cxRadioGroup3Itens, &QButtonGroup::idClicked, this, [this](int) { cxRadioGroup3Click(); });
    connectGuarded(cxRadioGroup2ValorUnitarioItens, &QButtonGroup::idClicked, this,
                   [this](int) { cxRadioGroup2ValorUnitarioClick(); });
    connectGuarded(Btn_TabelaPreco, &QToolButton::clicked, this, [this](bool) { Btn_TabelaPrecoClick(); });
    connectGuarded(Ed_TabelaPreco, &QLineEdit::editingFinished, this, [this] { Ed_TabelaPrecoExit(); });
    connectGuarded(b_conta_contabil, &QToolButton::clicked, this, [this](bool) { b_conta_contabilClick(); });
    connectGuarded(DBEdtConta, &QLineEdit::editingFinished, this, [this] { DBEdtContaExit(); });
    connectGuarded(b_AdicionaProduto, &QToolButton::clicked, this, [this](bool) { b_AdicionaProdutoClick(); });
    connectGuarded(b_ExcluiProduto, &QToolButton::clicked, this, [this](bool) { b_ExcluiProdutoClick(); });
    connectGuarded(Adiciona3, &QAction::triggered, this, [this](bool) { Adiciona3Click(); });
    connectGuarded(Exclui3, &QAction::triggered, this, [this](bool) { Exclui3Click(); });
    for (QObject* o : {static_cast<QObject*>(Ed_TabelaPreco), static_cast<QObject*>(DBEdtConta)})
        o->installEventFilter(this);
}

// F3 in the price-table and account edits and in the grid's code column opens their lookups.
bool TF_ExportacaoEFD::eventFilter(QObject* watched, QEvent* event)
{
    // Leaving the base date runs its exit only where the layout has one: the
    // window's key preview brings this filter every child's events.
    if (layout_.editor.baseDateExit && cxdDataBase && watched == cxdDataBase->lineEdit()
        && event->type() == QEvent::FocusOut) {
        // Opening a popup, such as the edit's context menu, or switching to another window takes
        // the focus without the user having left the field, so neither counts as an exit.
        const Qt::FocusReason r = static_cast<QFocusEvent*>(event)->reason();
        // Once per text refused: the focus coming back and going again is no new exit.
        const QString texto = cxdDataBase->text();
        // For example, "31/02/2024" is refused once and remembered; leaving the field again with
        // the same text asks nothing, while any other text is checked anew.
        if (r != Qt::PopupFocusReason && r != Qt::ActiveWindowFocusReason && texto != dataBaseRecusada_)
            dialogs::guarded([this] { cxdDataBaseExit(); });
        // The event goes on even after the exit has run, because the line edit needs its own
        // focus-out handling.
        return TF_Print_Form5::eventFilter(watched, event);
    }
    // Each look-up can end in abortSilently(), so it runs under dialogs::guarded here, where no
    // guarded connection surrounds it. F3 is swallowed when a look-up was opened and passed on
    // otherwise. The grid's column is recognised by its field name, not by its position.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F3) {
        if (watched == Ed_TabelaPreco)
            dialogs::guarded([this] { Btn_TabelaPrecoClick(); });
        else if (watched == DBEdtConta)
            dialogs::guarded([this] { b_conta_contabilClick(); });
        else if (watched == cxGrid1 && cxGrid1->fieldOf(cxGrid1->currentIndex().column()) == QLatin1String("COD_ITEM"))
            dialogs::guarded([this] { cxGrid1DBTableView1COD_ITEMPropertiesButtonClick(); });
        else
            return TF_Print_Form5::eventFilter(watched, event);
        return true;
    }
    return TF_Print_Form5::eventFilter(watched, event);
}

// Shows or hides the editor and resizes the window to match. When it shrinks, it measures what is
// in view, so controls that are to disappear should be hidden before the call.
void TF_ExportacaoEFD::ajustaTela(bool expandir)
{
    GroupBox1->setVisible(expandir);
    // The window grows and shrinks below its title bar: the controls stay where
    // the user is about to click. Shrunk, it takes the height of what is left
    // in view, as it opened.
    const efd::LayoutDef::Window& janela = layout_.window;
    if (expandir) {
        // The open editor has a size given by the layout, so nothing needs measuring on this path.
        redimensiona(janela.editorSize);
        return;
    }
    // The boxes whose controls were just hidden measure again first, and so
    // do the sizes the layouts above them keep.
    for (QWidget* w : ClientArea->findChildren<QWidget*>())
        if (w->layout()) {
            // Each nested layout keeps its own cached size; if only the outer ones were
            // invalidated, they would add up the old heights and leave an empty strip.
            w->layout()->invalidate();
            w->updateGeometry();
        }
    ClientArea->updateGeometry();
    for (QLayout* l : {ClientArea->layout(), layout()})
        if (l) {
            l->invalidate();
            l->activate();
        }
    // Without a fixed size the width comes from the layout and only the height from the
    // measurement: a layout width of 700 and a hint of 520 by 410 give a window of 700 by 410.
    redimensiona(janela.fixedSize ? janela.size : QSize(janela.size.width(), sizeHint().height()));
}

// Switches block H off or on, and for layouts with a lock also decides whether the inventory may
// be edited by hand. cxdDataBaseExit runs it again after a date change, so both branches must bear
// being repeated.
void TF_ExportacaoEFD::CheckBox2Click()
{
    if (!CheckBox2->isChecked()) {
        // The editor switch first: its handler enables the base date, which stays off here.
        chkRegistroH010->setChecked(false);
        // Called by hand, since setChecked() does not emit clicked(). It also drops the loaded
        // flag, so an earlier load no longer counts once block H is off.
        chkRegistroH010Click();
        chkRegistroH010->setEnabled(false);
        cxdDataBase->setEnabled(false);
        corDeEdicao(cxdDataBase, false);
        cxdDataBase->setDate(QDate());
        SpeedButton1->setEnabled(false);
        for (QWidget* w : {static_cast<QWidget*>(Label5), static_cast<QWidget*>(cxRadioGroup3),
                           static_cast<QWidget*>(lblValorUnitarioBaseado),
                           static_cast<QWidget*>(cxRadioGroup2ValorUnitario)})
            w->setVisible(false);
        chkItensInativos->setEnabled(false);
        DBEdtConta->setEnabled(false);
        DBEdtConta->clear();
        corDeEdicao(DBEdtConta, false);
        b_conta_contabil->setEnabled(false);
        ajustaTela(false);
        return;
    }
    cxdDataBase->setEnabled(true);
    chkRegistroH010->setEnabled(true);
    // Because cxdDataBaseExit comes through here too, a typed valid date is kept unless the layout
    // insists on the period's end; an empty one is filled with it.
    if (layout_.editor.baseDateAlwaysPeriodEnd || !dataBase().isValid())
        cxdDataBase->setDate(v_DataFinal);
    SpeedButton1->setEnabled(false);
    if (layout_.window.unitValueRow) {
        cxRadioGroup2ValorUnitario->setVisible(true);
        lblValorUnitarioBaseado->setVisible(true);
    }
    DBEdtConta->setEnabled(true);
    corDeEdicao(DBEdtConta, true);
    // Unticking cleared the edit but kept the account the run writes: show it again.
    if (DBEdtConta->text().isEmpty() && !vconta_contabil.isNull())
        buscaContaContabil(vconta_contabil);
    b_conta_contabil->setEnabled(true);
    chkItensInativos->setEnabled(true);
    if (layout_.editor.editorSwitchHoldsGenerate && !chkRegistroH010->isChecked())
        B_Imprime->setEnabled(true);
    // Without a lock the editor switch is the user's.
    if (layout_.editor.lock == efd::LayoutDef::Editor::Lock::None)
        return;

    // Looked up by assessment and company together, so that an assessment number belonging to
    // another company does not decide this window's lock.
    kdb::Query apuracao(Data_Base(), QStringLiteral("SELECT GERA_BLOCO_K FROM KORVA_FIS.APURACAO_ICMS "
                                                    "WHERE ID_APURACAO_ICMS = :ID AND CODIGO_EMPRESA = :EMPRESA"));
    apuracao.setParam(QStringLiteral("ID"), v_idApuracaoIcms);
    apuracao.setParam(QStringLiteral("EMPRESA"), v_CodigoEmpresa);
    apuracao.open();
    // With no assessment row neither kind of lock is worked out, not even the one by date, and the
    // editor switch stays as it was.
    if (apuracao.eof())
        return;
    // The window's company decides the lock, whatever the list window shows;
    // or the assessment's block K, whatever the base date.
    const bool bloqueado = layout_.editor.lock == efd::LayoutDef::Editor::Lock::AssessmentBlockK
        ? apuracao.field(QStringLiteral("GERA_BLOCO_K")).asInt() == 1
        : efd::InventarioEFD::bloqueado(inventario_.vigenciaBlocoK(v_CodigoEmpresa), dataBase());
    // The lock drives the switch: unlocked opens the editor, locked closes it. With the lock by
    // date, a block-K start of 01/01/2024 leaves a base date of 31/12/2023 open and locks
    // 01/01/2024 itself, since the comparison includes the start.
    chkRegistroH010->setChecked(!bloqueado);
    // Must run before the lines below: it sets the same buttons and shrinks the window when the
    // switch is off, and they then correct its result for the locked case.
    chkRegistroH010Click();
    chkRegistroH010->setEnabled(!bloqueado);
    b_AdicionaProduto->setVisible(!bloqueado);
    b_ExcluiProduto->setVisible(!bloqueado);
    cxGrid1->setReadOnly(bloqueado && !layout_.editor.gridEditableInPlace);
    cxGrid1->setProperty("menuAtivo", !bloqueado);
    // Enabled even when locked, because the lock stops editing by hand but not regenerating the
    // inventory from stock.
    SpeedButton1->setEnabled(true);
    if (bloqueado) {
        // A locked inventory can still be looked at. The handler above has just closed the editor
        // view, so the grid is opened and the window enlarged again, with the inclusion options in
        // view for a regeneration.
        inventario_.abreGrade(Q_InventarioEFD, opcoesInventario());
        ajustaTela(true);
        Label5->setVisible(true);
        cxRadioGroup3->setVisible(true);
    }
}

void TF_ExportacaoEFD::cxdDataBaseExit()
{
    // An unreadable date has to stop here, because CheckBox2Click may replace it with the period's
    // end and the user's mistake would go unseen.
    exigeDataBase();
    // Works the lock out again for the new date: under the lock by date, moving it across the
    // block-K start closes or opens the editor.
    CheckBox2Click();
}

// A base date typed that is no date stops here: block H would be written
// for the period's end without a word.
void TF_ExportacaoEFD::exigeDataBase()
{
    if (!CheckBox2->isChecked() || widgets::DateEditor::parse(cxdDataBase->text())) {
        // Forgets the refused text, so that the same wrong date typed again later is reported
        // again.
        dataBaseRecusada_.clear();
        return;
    }
    // Remembered before the warning and setFocus() below, so that the focus changes they cause
    // meet a text already refused and eventFilter does not warn a second time.
    dataBaseRecusada_ = cxdDataBase->text();
    dialogs::warning(QStringLiteral("\"%1\" não é uma data válida para o campo \"Data Base\". Digite a data como "
                                    "dd/mm/aaaa.")
                         .arg(cxdDataBase->text().trimmed()),
                     this);
    // The edit can be disabled at this point, since SpeedButton1Click switches it off; the focus
    // is then left where it is.
    if (cxdDataBase->isEnabled() && cxdDataBase->isVisible())
        cxdDataBase->setFocus();
    // Ends the caller's work as well, so neither the run nor the change of date goes on. The user
    // has already been told why.
    dialogs::abortSilently();
}

// Opens or closes the editor. Runs on the user's click and from CheckBox2Click, which afterwards
// overrides some of the states set here.
void TF_ExportacaoEFD::chkRegistroH010Click()
{
    const bool editar = chkRegistroH010->isChecked();
    // Any change of the switch makes an earlier load void; SpeedButton1Click has to run again
    // before the inventory counts as loaded.
    inventarioCarregado_ = false;
    // Such a layout starts with an empty grid in both directions, and the rows appear after a
    // load. The others show the stored rows as soon as the editor opens, and unticking leaves the
    // dataset open.
    if (layout_.window.editorSwitchClosesGrid)
        Q_InventarioEFD.close();
    else if (editar)
        inventario_.abreGrade(Q_InventarioEFD, opcoesInventario());
    // A window of fixed sizes measures its minimum without what the editor hides.
    if (layout_.window.fixedSize) {
        Label5->setVisible(editar);
        cxRadioGroup3->setVisible(editar);
    }
    ajustaTela(editar);
    // With the editor open the file waits for a load.
    if (layout_.editor.editorSwitchHoldsGenerate)
        B_Imprime->setEnabled(!editar);
    Label5->setVisible(editar);
    cxRadioGroup3->setVisible(editar);
    SpeedButton1->setEnabled(editar);
    // Rows can be added or deleted after a load and not before it, so both buttons wait for
    // SpeedButton1Click.
    b_AdicionaProduto->setEnabled(false);
    b_ExcluiProduto->setEnabled(false);
    // Gives back the date that SpeedButton1Click froze. CheckBox2Click relies on knowing this and
    // disables the date after calling here.
    cxdDataBase->setEnabled(true);
    corDeEdicao(cxdDataBase, true);
}

// Regenerates the stored inventory and opens it for editing, in a fixed order: confirm, write the
// audit entry, regenerate, reopen the grid, and only then mark it as loaded.
void TF_ExportacaoEFD::SpeedButton1Click()
{
    // Frozen so that the rows about to be loaded and the date the run takes stay the same;
    // toggling the editor switch frees it.
    cxdDataBase->setEnabled(false);
    corDeEdicao(cxdDataBase, false);
    B_Imprime->setEnabled(true);
    // Read once, so that the question, the audit text, the regeneration and the grid all speak of
    // the same options.
    const efd::OpcoesInventario o = opcoesInventario();
    if (!dialogs::confirm(efd::InventarioEFD::confirmacao(o.opcaoInclusao), this))
        dialogs::abortSilently();
    LogAuditoriaAtivo = true;
    // Written before the stored copy is touched. A base date that is not valid goes into the text
    // as a single blank.
    GravaLogAuditoria(efd::InventarioEFD::textoAuditoria(
                          o, dataBase().isValid() ? dataBase().toString(QStringLiteral("dd/MM/yyyy")) : QStringLiteral(" ")), QStringLiteral("Insert"),
                      QStringLiteral("F_ExportacaoEFD"));
    // Whether the stored copy was rewritten or kept does not matter here: in either case the grid
    // reads the stored rows next, so the result is not used.
    inventario_.regenera(o);
    inventario_.abreGrade(Q_InventarioEFD, o);
    // Set after both steps above, so an error in either leaves the inventory marked as not loaded.
    inventarioCarregado_ = true;
    b_AdicionaProduto->setEnabled(true);
    b_ExcluiProduto->setEnabled(true);
    B_Imprime->setEnabled(true);
}

void TF_ExportacaoEFD::cxRadioGroup3Click()
{
    // Rows loaded under the former option no longer match the choice, so the grid is emptied and a
    // new load is needed.
    inventarioCarregado_ = false;
    Q_InventarioEFD.close();
}

void TF_ExportacaoEFD::cxRadioGroup2ValorUnitarioClick()
{
    // A layout without the unit-value row does not show the price-table controls, whatever button
    // its hidden group has checked.
    const bool tabela
        = layout_.window.unitValueRow && cxRadioGroup2ValorUnitarioItens->checkedId() == efd::vuTabelaPreco;
    for (QWidget* w : {static_cast<QWidget*>(L_TabelaPreco), static_cast<QWidget*>(Ed_TabelaPreco),
                       static_cast<QWidget*>(Btn_TabelaPreco), static_cast<QWidget*>(L_DescricaoTabela)})
        w->setVisible(tabela);
    // "0" stands for no table in Ed_TabelaPrecoExit. setText() does not emit editingFinished, so
    // that exit does not run from here.
    Ed_TabelaPreco->setText(QStringLiteral("0"));
}

void TF_ExportacaoEFD::Btn_TabelaPrecoClick()
{
    Ed_TabelaPreco->setFocus();
    const QVariant escolhida = pesquisa(inventario_.sqlTabelasPreco());
    if (escolhida.isNull())
        return;
    Ed_TabelaPreco->setText(escolhida.toString());
    // Called by hand for the same reason: setting the text emits no editingFinished, and without
    // the exit the chosen number would have neither its description nor its sequential.
    Ed_TabelaPrecoExit();
}

void TF_ExportacaoEFD::Ed_TabelaPrecoExit()
{
    const QString numero = Ed_TabelaPreco->text().trimmed();
    // No table is a valid state here, not an error. This path leaves nSeq_TabelaPreco alone, so
    // B_ImprimeClick zeroes it before it calls.
    if (numero.isEmpty() || numero == QLatin1String("0")) {
        L_DescricaoTabela->setText(QStringLiteral("<Nenhuma>"));
        Ed_TabelaPreco->setText(QStringLiteral("0"));
        return;
    }
    const auto tabela = inventario_.tabelaPreco(numero);
    if (!tabela) {
        // Cleared before the message, so that a refused number does not leave the table chosen
        // earlier in force.
        nSeq_TabelaPreco = 0;
        dialogs::error(QStringLiteral("Tabela de Preço não cadastrada ou está cancelada!"), this);
        Ed_TabelaPreco->clear();
        Ed_TabelaPreco->setFocus();
        // Must not return, because the lines below read the table that was not found.
        dialogs::abortSilently();
    }
    L_DescricaoTabela->setText(tabela->descricao);
    nSeq_TabelaPreco = tabela->sequencial;
}

void TF_ExportacaoEFD::b_conta_contabilClick()
{
    DBEdtConta->setFocus();
    // The search window takes finished SQL and no parameters, so the binds are replaced in the
    // text; the company is an int and can bring in nothing but digits. replace() changes every
    // match, so a new bind in that SQL must not begin with either of these names.
    QString sql = inventario_.sqlContas();
    sql.replace(QStringLiteral(":CODIGO_EMPRESA"), QString::number(v_CodigoEmpresa));
    sql.replace(QStringLiteral(":CONTA"), QStringLiteral("NULL"));
    const QVariant escolhida = pesquisa(sql);
    if (escolhida.isNull())
        return;
    DBEdtConta->setText(escolhida.toString());
    DBEdtContaExit();
}

void TF_ExportacaoEFD::DBEdtContaExit()
{
    const QString numero = DBEdtConta->text().trimmed();
    if (numero.isEmpty() || numero == QLatin1String("0"))
        return;
    const auto conta = inventario_.conta(v_CodigoEmpresa, numero);
    if (!conta) {
        dialogs::warning(QStringLiteral("Conta Contábil inexistente, inativa ou não pertence à empresa selecionada! "
                                        "Por favor, verifique!"),
                         this);
        DBEdtConta->clear();
        dialogs::abortSilently();
    }
    lblContaContabil->setText(conta->descricao);
    // Keeps the account's internal code and not the number typed, because parametros() and
    // contaDevolvida() pass the code on; the edit goes on showing the number.
    vconta_contabil = conta->codigo;
}

std::optional<QVariant> TF_ExportacaoEFD::contaDevolvida() const
{
    // nullopt says that this layout hands no account back at all, which a caller must tell apart
    // from a returned null value, meaning that no account was chosen.
    if (!layout_.window.accountRow || !layout_.window.handsAccountBack)
        return std::nullopt;
    return vconta_contabil;
}

void TF_ExportacaoEFD::b_AdicionaProdutoClick()
{
    // The grid may still be read-only here, and the new row's cells could then not be typed in.
    cxGrid1->setReadOnly(false);
    Q_InventarioEFD.append();
    cxGrid1->setFocus();
    // Moves to the new row's first column, COD_ITEM, so that a code can be typed or F3 pressed at
    // once. recNo() is used as the model's row as it is.
    cxGrid1->setCurrentIndex(cxGrid1->model()->index(Q_InventarioEFD.recNo(), 0));
}

void TF_ExportacaoEFD::b_ExcluiProdutoClick()
{
    // An empty grid is left without a question. The confirmation matters because the dataset
    // applies a delete to the stored inventory at once.
    if (Q_InventarioEFD.isEmpty() || !dialogs::confirm(QStringLiteral("Deseja excluir registro?"), this))
        return;
    Q_InventarioEFD.deleteRow();
}

void TF_ExportacaoEFD::Adiciona3Click()
{
    // The menu entry is not disabled together with the button, so the button's state is tested
    // here; before a load the entry does nothing.
    if (b_AdicionaProduto->isEnabled())
        b_AdicionaProdutoClick();
}

void TF_ExportacaoEFD::Exclui3Click()
{
    // The layout picks the test. Enabled means that rows can be deleted only after a load; visible
    // already allows it while the editor is in view, and still refuses under a lock, which hides
    // the button.
    if (layout_.editor.deleteEntryNeedsEnabledButton ? b_ExcluiProduto->isEnabled() : b_ExcluiProduto->isVisible())
        b_ExcluiProdutoClick();
}

void TF_ExportacaoEFD::cxGrid1DBTableView1COD_ITEMPropertiesButtonClick()
{
    const QVariant escolhido = pesquisa(inventario_.sqlItens());
    if (escolhido.isNull())
        return;
    // Goes through defineItem directly, so that a chosen code brings its description and unit just
    // as a typed one does.
    inventario_.defineItem(Q_InventarioEFD, escolhido.toString());
}

void TF_ExportacaoEFD::cxGrid1DBTableView1PropertiesValidate(const QString& campo)
{
    // Runs after a cell was edited and passes only the field's name. With QTD at 2 and VL_UNIT
    // changed to 3.5, defineValorUnitario stores the value and VL_ITEM becomes 7; a field other
    // than COD_ITEM, QTD and VL_UNIT changes nothing.
    efd::validaCelulaInventario(inventario_, Q_InventarioEFD, campo);
}
