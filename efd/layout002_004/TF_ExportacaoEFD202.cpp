/*
 * Turns the inherited export window into one where inventory items are ticked instead of edited.
 * The constructor hides the editing controls and binds the inherited grid to a dataset of its own,
 * whose SQL wraps the layout's Q_Inventario and adds a tick column. Switching the selection on
 * disables the generate button, and the load opens the dataset and enables it again. Ticks live in
 * that dataset until it is closed. When the inherited B_ImprimeClick starts a run, opcoesBlocoH
 * hands over the codes ticked at that moment.
 */
#include "TF_ExportacaoEFD202.h"

#include <dialogs/SlotGuard.h>
#include <framework/database/TDataModule_Library.h>
#include <widgets/DatasetModel.h>
#include <widgets/DateEditor.h>
#include <widgets/DbGrid.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QToolButton* botao(QWidget* parent, const char* nome, const QString& texto, const QString& dica)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(nome));
    b->setText(texto);
    b->setToolTip(dica);
    return b;
}

} // namespace

// The base constructor has already built every inherited control used here, so this body only
// hides, relabels or rebinds them and adds its own.
TF_ExportacaoEFD202::TF_ExportacaoEFD202(QWidget* AOwner, efd::LayoutDef layout)
    : TF_ExportacaoEFD203(AOwner, std::move(layout))
    , Q_RegistroH005_H010(Data_Base())
{
    using dialogs::connectGuarded;
    CheckBox1->setText(QStringLiteral("Selecionar Itens do Inventário - RegistroH010"));

    // The load's choice in place of the inclusion option.
    cxRadioGroup3->setVisible(false);
    // This is the inventory group box. The new choice goes into the grid cell that cxRadioGroup3
    // holds, row 2 from column 1 over four columns; the hidden group takes no room there.
    QWidget* grupo = cxRadioGroup3->parentWidget();
    cxRadioGroup2 = new QGroupBox(grupo);
    cxRadioGroup2->setObjectName(QStringLiteral("cxRadioGroup2"));
    cxRadioGroup2Itens = new QButtonGroup(cxRadioGroup2);
    auto* opcoes = new QHBoxLayout(cxRadioGroup2);
    const QStringList itens{QStringLiteral("Marcar Todos"), QStringLiteral("Desmarcar Todos")};
    // The position in the list becomes the button's id, and SpeedButton1Click relies on it: id 0
    // loads every item ticked, id 1 none.
    for (int i = 0; i < itens.size(); ++i) {
        auto* b = new QRadioButton(itens[i], cxRadioGroup2);
        cxRadioGroup2Itens->addButton(b, i);
        opcoes->addWidget(b);
    }
    cxRadioGroup2Itens->button(0)->setChecked(true);
    opcoes->addStretch();
    if (auto* g = qobject_cast<QGridLayout*>(grupo->layout()))
        g->addWidget(cxRadioGroup2, 2, 1, 1, 4);
    Label5->setText(QString());

    // The grid shows the computed items with their tick; nothing is added,
    // deleted or typed.
    b_AdicionaProduto->setVisible(false);
    b_ExcluiProduto->setVisible(false);
    // These are the add, modify and delete actions the base put on the grid; removing them also
    // ends their shortcuts there. actions() returns a copy of the list, so removing while looping
    // does not disturb the loop.
    for (QAction* a : cxGrid1->actions())
        cxGrid1->removeAction(a);
    cxGrid1->setContextMenuPolicy(Qt::NoContextMenu);
    // From here the grid no longer shows Q_InventarioEFD. Nothing in this class opens that
    // dataset, so the base's steps that first test whether it is open, such as the post before a
    // run, do not act.
    cxGrid1->setDataset(&Q_RegistroH005_H010);
    widgets::DbGridColumn codigo = widgets::DbGridColumn::field(QStringLiteral("COD_ITEM"), QStringLiteral("Código"),
                                                                90);
    codigo.readOnly = true;
    codigo.footer = widgets::DbGridColumn::Footer::Count;
    widgets::DbGridColumn descricao = widgets::DbGridColumn::field(QStringLiteral("DESCRICAO"),
                                                                   QStringLiteral("Descrição Item"), 330);
    descricao.readOnly = true;
    widgets::DbGridColumn unidade = widgets::DbGridColumn::field(QStringLiteral("UNID"), QStringLiteral("Unid"), 50);
    unidade.readOnly = true;
    widgets::DbGridColumn seleciona = widgets::DbGridColumn::field(QStringLiteral("SELECIONA"), QString(), 40);
    seleciona.caption = QStringLiteral(" ");
    seleciona.checkBox = true;
    cxGrid1->setColumns({codigo, descricao, unidade, seleciona});
    // A tick is posted at once (to the dataset's cache only).
    connect(cxGrid1->datasetModel(), &widgets::DatasetModel::fieldEdited, this, [this](int, const QString& campo) {
        if (campo == QLatin1String("SELECIONA") && Q_RegistroH005_H010.state() == kdb::Dataset::State::Edit)
            dialogs::guarded([this] { Q_RegistroH005_H010.post(); });
    });

    b_SelecionarTodos = botao(GroupBox1, "b_SelecionarTodos", QStringLiteral("Todos"),
                              QStringLiteral("Selecionar Todos"));
    b_DesmarcarTodos = botao(GroupBox1, "b_DesmarcarTodos", QStringLiteral("Nenhum"),
                             QStringLiteral("Desmarcar Todos"));
    b_InverterSelecao = botao(GroupBox1, "b_InverterSelecao", QStringLiteral("Inverter"),
                              QStringLiteral("Inverter Seleção"));
    if (auto* gl = qobject_cast<QBoxLayout*>(GroupBox1->layout())) {
        // The grid leaves its old place first, then returns in a column with the three buttons
        // below it. The stretch factors give spare height to the grid and not to the button row.
        gl->removeWidget(cxGrid1);
        auto* coluna = new QVBoxLayout;
        coluna->addWidget(cxGrid1, 1);
        auto* botoes = new QHBoxLayout;
        for (QToolButton* b : {b_SelecionarTodos, b_DesmarcarTodos, b_InverterSelecao})
            botoes->addWidget(b);
        botoes->addStretch();
        coluna->addLayout(botoes);
        gl->insertLayout(0, coluna, 1);
    }
    connectGuarded(b_SelecionarTodos, &QToolButton::clicked, this, [this](bool) { b_SelecionarTodosClick(); });
    connectGuarded(b_DesmarcarTodos, &QToolButton::clicked, this, [this](bool) { b_DesmarcarTodosClick(); });
    connectGuarded(b_InverterSelecao, &QToolButton::clicked, this, [this](bool) { b_InverterSelecaoClick(); });

    // The tick is a bound constant, so each row starts with the same value: binding 1 loads them
    // all ticked. Q_Inventario must return COD_ITEM, DESCRICAO and UNID, because the outer SELECT
    // names them.
    Q_RegistroH005_H010.setSql(QStringLiteral("SELECT X.COD_ITEM, X.DESCRICAO, X.UNID, :SELECIONA SELECIONA FROM (\n")
                               + leiaute().querySql(QStringLiteral("Q_Inventario")) + QStringLiteral("\n) X"));
}

TF_ExportacaoEFD202::~TF_ExportacaoEFD202() = default;

// The base version sizes the window to 835 by 350, so the layout's own size has to be applied
// after it; for layout 002 that is 681 by 350.
void TF_ExportacaoEFD202::FormShow()
{
    TF_ExportacaoEFD203::FormShow();
    cxRadioGroup2->setVisible(false);
    redimensiona(false);
}

// The layouts are recomputed first, so that they count just the controls now visible. The minimum
// is cleared right before resizing because resize() never goes below a widget's minimum size.
void TF_ExportacaoEFD202::redimensiona(bool selecao)
{
    for (QLayout* l : {ClientArea->layout(), layout()})
        if (l) {
            l->invalidate();
            l->activate();
        }
    const QSize tamanho = selecao ? leiaute().window.editorSize : leiaute().window.size;
    setMinimumSize(0, 0);
    resize(tamanho);
}

// Replaces the base version without calling it: nothing is locked here and the sizes come from the
// layout. Closing the dataset drops the ticks, so each switch needs a new load before a file can
// be generated with the selection on.
void TF_ExportacaoEFD202::CheckBox1Click()
{
    const bool selecao = CheckBox1->isChecked();
    GroupBox1->setVisible(selecao);
    Label5->setVisible(selecao);
    cxRadioGroup2->setVisible(selecao);
    redimensiona(selecao);
    SpeedButton1->setEnabled(selecao);
    B_Imprime->setEnabled(!selecao);
    Q_RegistroH005_H010.close();
}

void TF_ExportacaoEFD202::SpeedButton1Click()
{
    Q_RegistroH005_H010.close();
    const efd::EfdRunParams p = parametros();
    // Without a valid base date the inventory is taken at the end of the period: with the field
    // empty and a period ending 31/12/2009, DATA_BASE is 31/12/2009.
    const QDate base = cxDateEdit1->date().isValid() ? cxDateEdit1->date() : Edit_Data_Final->date();
    Q_RegistroH005_H010.setParam(QStringLiteral("DATA_BASE"), base);
    Q_RegistroH005_H010.setParam(QStringLiteral("CODIGO_EMPRESA"), p.codigoEmpresa);
    Q_RegistroH005_H010.setParam(QStringLiteral("EMPRESA"), QString::number(p.codigoEmpresa));
    Q_RegistroH005_H010.setParam(QStringLiteral("DATA_INICIAL"), p.dataInicial);
    Q_RegistroH005_H010.setParam(QStringLiteral("DATA_FINAL"), p.dataFinal);
    Q_RegistroH005_H010.setParam(QStringLiteral("ULTIMO_PROCESSAMENTO"), QStringLiteral("N"));
    Q_RegistroH005_H010.setParam(QStringLiteral("SELECIONA"), cxRadioGroup2Itens->checkedId() == 0 ? 1 : 0);
    Q_RegistroH005_H010.open();
    B_Imprime->setEnabled(true);
}

// Codes are read by row number, but setField writes to the current row, so locate has to move
// there first. Does nothing before a load.
void TF_ExportacaoEFD202::marcaTodos(int valor)
{
    if (!Q_RegistroH005_H010.isOpen())
        return;
    for (int r = 0; r < Q_RegistroH005_H010.rowCount(); ++r) {
        const QVariant codigo = Q_RegistroH005_H010.value(r,
                                                          Q_RegistroH005_H010.fieldIndex(QStringLiteral("COD_ITEM")));
        if (Q_RegistroH005_H010.locate(QStringLiteral("COD_ITEM"), codigo)) {
            Q_RegistroH005_H010.setField(QStringLiteral("SELECIONA"), valor);
            Q_RegistroH005_H010.post();
        }
    }
}

void TF_ExportacaoEFD202::b_SelecionarTodosClick()
{
    marcaTodos(1);
}

void TF_ExportacaoEFD202::b_DesmarcarTodosClick()
{
    marcaTodos(0);
}

void TF_ExportacaoEFD202::b_InverterSelecaoClick()
{
    if (!Q_RegistroH005_H010.isOpen())
        return;
    QVariant ultimo;
    for (int r = 0; r < Q_RegistroH005_H010.rowCount(); ++r) {
        const QVariant codigo = Q_RegistroH005_H010.value(r,
                                                          Q_RegistroH005_H010.fieldIndex(QStringLiteral("COD_ITEM")));
        // locate searches by code, so a second row with the same code would lead back to the row
        // just changed and undo it: 1 becomes 0, then 1 again. Comparing with the last toggled
        // code skips such a neighbouring row.
        if (!Q_RegistroH005_H010.locate(QStringLiteral("COD_ITEM"), codigo) || codigo == ultimo)
            continue;
        const bool marcado = Q_RegistroH005_H010.field(QStringLiteral("SELECIONA")).asInt() == 1;
        Q_RegistroH005_H010.setField(QStringLiteral("SELECIONA"), marcado ? 0 : 1);
        Q_RegistroH005_H010.post();
        ultimo = codigo;
    }
}

// selecionados is assigned only when the selection is on and loaded; a load with no ticks
// therefore assigns an empty set, while no selection leaves the default. Being a set, it holds a
// code once even if several of its rows are ticked.
efd::OpcoesBlocoH004 TF_ExportacaoEFD202::opcoesBlocoH() const
{
    efd::OpcoesBlocoH004 o;
    o.gerar = CheckBox2->isChecked();
    o.dataBase = cxDateEdit1->date();
    // The computed inventory always; with the grid on, its ticked items.
    if (CheckBox1->isChecked() && Q_RegistroH005_H010.isOpen()) {
        QSet<QString> itens;
        for (int r = 0; r < Q_RegistroH005_H010.rowCount(); ++r)
            if (Q_RegistroH005_H010.value(r, Q_RegistroH005_H010.fieldIndex(QStringLiteral("SELECIONA"))).toInt() == 1)
                itens.insert(
                    Q_RegistroH005_H010.value(r, Q_RegistroH005_H010.fieldIndex(QStringLiteral("COD_ITEM"))).toString());
        o.selecionados = itens;
    }
    return o;
}
