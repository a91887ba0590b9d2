#include "TF_PesquisaGlobal.h"

#include "ClausulasSql.h"
#include "CursorEspera.h"

#include <framework/database/TDataModule_Library.h>

#include <dialogs/Dialogs.h>
#include <dialogs/SlotGuard.h>
#include <widgets/DbGrid.h>

#include <QAction>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QToolButton>

TF_PesquisaGlobal* F_PesquisaGlobal = nullptr;

TF_PesquisaGlobal::TF_PesquisaGlobal(QWidget* parent)
    : TF_Global_Form5(parent)
    , Query(Data_Base())
{
    setObjectName(QStringLiteral("F_PesquisaGlobal"));
    setWindowTitle(tr("Pesquisa "));
    B_OK = addToolButton(QStringLiteral("B_OK"), tr("&OK"), QString());
    B_Cancela = addToolButton(QStringLiteral("B_Cancela"), tr("&Cancela"), QString());

    auto* layout = new QVBoxLayout(ClientArea);
    layout->setContentsMargins(6, 6, 6, 6);
    Panel1 = new QWidget(ClientArea);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto* panel = new QHBoxLayout(Panel1);
    panel->setContentsMargins(0, 0, 0, 4);
    B_Pesquisa = new QToolButton(Panel1);
    B_Pesquisa->setObjectName(QStringLiteral("B_Pesquisa"));
    B_Pesquisa->setText(tr("&Pesquisar"));
    B_Pesquisa->setFixedSize(70, 26);
    B_Pesquisa->setFocusPolicy(Qt::NoFocus);
    Label1 = new QLabel(tr("Modo de Pesquisa:"), Panel1);
    Word_Search = new QLineEdit(QStringLiteral("%"), Panel1);
    Word_Search->setObjectName(QStringLiteral("Word_Search"));
    RadioButton1 = new QRadioButton(tr("Conteúdo"), Panel1);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton2 = new QRadioButton(tr("Iniciado por"), Panel1);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    RadioButton3 = new QRadioButton(tr("Finalizado por"), Panel1);
    RadioButton3->setObjectName(QStringLiteral("RadioButton3"));
    RadioButton1->setChecked(true);
    auto* grupo = new QButtonGroup(Panel1);
    panel->addWidget(B_Pesquisa);
    panel->addWidget(Word_Search, 1);
    panel->addWidget(Label1);
    for (QRadioButton* r : { RadioButton1, RadioButton2, RadioButton3 }) {
        grupo->addButton(r);
        panel->addWidget(r);
    }
    layout->addWidget(Panel1);
    DBGrid1 = new widgets::DbGrid(ClientArea);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setDataset(&Query);
    DBGrid1->setReadOnly(true);
    DBGrid1->setSortOnTitleClick(false);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    layout->addWidget(DBGrid1, 1);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Pesquisar1 = addMenuEntry(
        PopupMenu1, QStringLiteral("Pesquisar1"), tr("&Pesquisar"), QKeySequence(Qt::Key_F3), B_Pesquisa);
    OK1 = addMenuEntry(PopupMenu1, QStringLiteral("OK1"), tr("OK"), QKeySequence(Qt::Key_Return), B_OK);
    Cancela1 = addMenuEntry(
        PopupMenu1, QStringLiteral("Cancela1"), tr("Cancela"), QKeySequence(Qt::Key_Escape), B_Cancela);
    setPopupMenu(this, PopupMenu1);

    dialogs::connectGuarded(
        B_Pesquisa, &QToolButton::clicked, this, [this](auto&&...) { B_PesquisaClick(); });
    dialogs::connectGuarded(B_OK, &QToolButton::clicked, this, [this](auto&&...) { accept(); });
    dialogs::connectGuarded(B_Cancela, &QToolButton::clicked, this, [this](auto&&...) { reject(); });
    dialogs::connectGuarded(
        DBGrid1, &widgets::DbGrid::titleClicked, this, [this](int c) { DBGrid1TitleClick(c); });
    resize(620, 440);
}

TF_PesquisaGlobal::~TF_PesquisaGlobal() = default;

void TF_PesquisaGlobal::defineParametro()
{
    QString t = ClausulasSql::maiusculasAZ(Word_Search->text().trimmed());
    t.replace(u'\\', QStringLiteral("\\\\"));
    t.replace(u'%', QStringLiteral("\\%"));
    t.replace(u'_', QStringLiteral("\\_"));
    if (RadioButton1->isChecked())
        t = u'%' + t + u'%';
    else if (RadioButton2->isChecked())
        t = t + u'%';
    else
        t = u'%' + t;
    Query.setParam(QStringLiteral("WordSearch"), t);
}

void TF_PesquisaGlobal::FormShow()
{
    Pesquisar1->setEnabled(WordSearch);
    Word_Search->clear();
    if (WordSearch) {
        Panel1->setVisible(true);
        Word_Search->setFocus();
        defineParametro();
    } else {
        Panel1->setVisible(false);
        // The caller's SQL names the parameter; without the panel it is Null
        // unless the caller gave it a value.
        if (!Query.params().contains(QStringLiteral("WORDSEARCH")))
            Query.setParam(QStringLiteral("WordSearch"), QVariant());
    }
    Query.close();
    Query.open();
}

void TF_PesquisaGlobal::B_PesquisaClick()
{
    CursorEspera espera;
    defineParametro();
    Query.close();
    Query.open();
}

QVariant TF_PesquisaGlobal::Open()
{
    Results.clear();
    if (ShowModal() != QDialog::Accepted || Query.recNo() < 0)
        return {};
    for (int c = 0; c < Query.fieldNames().size(); ++c)
        Results << Query.value(Query.recNo(), c);
    return Results.value(ResultField - 1);
}

QVariant TF_PesquisaGlobal::GetResults(int index) const
{
    return Results.value(index - 1);
}

void TF_PesquisaGlobal::DBGrid1TitleClick(int column)
{
    const QString campo = DBGrid1->fieldOf(column);
    if (campo.isEmpty())
        return;
    const QString antigo = Query.sql();
    const int where = antigo.indexOf(QLatin1String("where"), 0, Qt::CaseInsensitive);
    const int order = antigo.indexOf(QLatin1String("order by"), 0, Qt::CaseInsensitive);
    const int fimAntes = where >= 0 ? where : (order >= 0 ? order : int(antigo.size()));
    const QString antes = antigo.left(fimAntes);
    QString condicao;
    if (where >= 0)
        condicao = order > where ? antigo.mid(where + 5, order - where - 5) : antigo.mid(where + 5);
    const QString ordemAntiga = order >= 0 ? antigo.mid(order + 8).trimmed() : QString();
    const QString nome = ClausulasSql::aspas(campo);
    QString novo = antes;
    if (!condicao.trimmed().isEmpty())
        novo += QStringLiteral(" where ") + condicao.trimmed();
    if (ordemAntiga != nome) {
        const bool eraAsc
            = antigo.contains(QStringLiteral(" order by ") + nome + QStringLiteral(" ASC /* ORDER ASC */"),
                Qt::CaseInsensitive);
        novo += QStringLiteral(" order by ") + nome
            + (eraAsc ? QStringLiteral(" DESC /* ORDER DESC */") : QStringLiteral(" ASC /* ORDER ASC */"));
    }
    CursorEspera espera;
    try {
        Query.setSql(novo);
        Query.open();
    } catch (const std::exception&) {
        dialogs::error(tr("Erro no filtro!"), this);
        Query.setSql(antigo);
        Query.open();
        dialogs::abortSilently();
    }
}
