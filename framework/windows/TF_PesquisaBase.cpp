#include "TF_PesquisaBase.h"

#include "ClausulasSql.h"
#include "CursorEspera.h"

#include <framework/database/TDataModule_Library.h>

#include <dialogs/SlotGuard.h>
#include <widgets/DbGrid.h>

#include <QAction>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QToolButton>

#include <algorithm>

TF_PesquisaBase::TF_PesquisaBase(const Variante& variante, QWidget* parent)
    : TF_Global_Form5(parent)
    , Query(Data_Base())
    , variante_(variante)
{
    Query.setObjectName(QStringLiteral("Query"));
    B_OK = addToolButton(QStringLiteral("B_OK"), tr("&OK"), QString());
    B_Cancela = addToolButton(QStringLiteral("B_Cancela"), tr("&Cancela"), QString());
    botao_ = addToolButton(variante.nomeBotao, variante.textoBotao, variante.dicaBotao);
    B_Tabela = addToolButton(QStringLiteral("B_Tabela"), tr("&Tabela"), QString());
    B_Tabela->setVisible(false);
    botao_->setEnabled(false);

    auto* layout = new QVBoxLayout(ClientArea);
    layout->setContentsMargins(6, 6, 6, 6);
    Panel1 = new QWidget(ClientArea);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto* panel = new QVBoxLayout(Panel1);
    panel->setContentsMargins(0, 0, 0, 4);
    auto* linha = new QHBoxLayout;
    Word_Search = new QLineEdit(Panel1);
    Word_Search->setObjectName(QStringLiteral("Word_Search"));
    ComboBox1 = new QComboBox(Panel1);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setMinimumWidth(150);
    ComboBox2 = new QComboBox(Panel1);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    // The items read in the user's language; their data is the operator itself.
    for (const QString& op : variante.operadores)
        ComboBox2->addItem(tr(op.toUtf8().constData()), op);
    linha->addWidget(Word_Search, 1);
    linha->addWidget(ComboBox1);
    linha->addWidget(ComboBox2);
    panel->addLayout(linha);
    auto* caixas = new QHBoxLayout;
    RadioMaiuscula = new QRadioButton(tr("&Maiúsculas"), Panel1);
    RadioMaiuscula->setObjectName(QStringLiteral("RadioMaiuscula"));
    RadioMinuscula = new QRadioButton(tr("Mi&núsculas"), Panel1);
    RadioMinuscula->setObjectName(QStringLiteral("RadioMinuscula"));
    RadioIdentico = new QRadioButton(tr("&Idêntico"), Panel1);
    RadioIdentico->setObjectName(QStringLiteral("RadioIdentico"));
    RadioMaiuscula->setChecked(true);
    auto* grupo = new QButtonGroup(Panel1);
    for (QRadioButton* r : { RadioMaiuscula, RadioMinuscula, RadioIdentico }) {
        grupo->addButton(r);
        caixas->addWidget(r);
    }
    caixas->addStretch(1);
    panel->addLayout(caixas);
    layout->addWidget(Panel1);

    DBGrid1 = new widgets::DbGrid(ClientArea);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setDataset(&Query);
    DBGrid1->setReadOnly(true);
    DBGrid1->setSortOnTitleClick(false);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DataSource1 = DBGrid1->datasetModel();
    DBGrid1->viewport()->installEventFilter(this);
    layout->addWidget(DBGrid1, 1);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Pesquisar1 = addMenuEntry(
        PopupMenu1, QStringLiteral("Pesquisar1"), variante.textoMenu, QKeySequence(Qt::Key_F3), botao_);
    OK1 = addMenuEntry(PopupMenu1, QStringLiteral("OK1"), tr("OK"), QKeySequence(Qt::Key_Return), B_OK);
    Cancela1 = addMenuEntry(
        PopupMenu1, QStringLiteral("Cancela1"), tr("Cancela"), QKeySequence(Qt::Key_Escape), B_Cancela);
    setPopupMenu(this, PopupMenu1);
    setPopupMenu(DBGrid1, PopupMenu1);
    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    Localizar1 = addMenuEntry(
        PopupMenu2, QStringLiteral("Localizar1"), tr("Localizar"), QKeySequence(Qt::Key_Return), botao_);
    setPopupMenu(Word_Search, PopupMenu2);
    Word_Search->installEventFilter(this);

    // With nothing typed Enter is not a search: it falls through to OK and takes the current row.
    Localizar1->setEnabled(false);
    connect(Word_Search, &QLineEdit::textChanged, this, [this](const QString& t) {
        botao_->setEnabled(!t.isEmpty());
        Localizar1->setEnabled(!t.isEmpty());
    });
    dialogs::connectGuarded(botao_, &QToolButton::clicked, this, [this](auto&&...) { Pesquisa(); });
    dialogs::connectGuarded(B_OK, &QToolButton::clicked, this, [this](auto&&...) { B_OKClick(); });
    dialogs::connectGuarded(B_Cancela, &QToolButton::clicked, this, [this](auto&&...) { B_CancelaClick(); });
    dialogs::connectGuarded(
        DBGrid1, &widgets::DbGrid::titleClicked, this, [this](int c) { DBGrid1TitleClick(c); });
    Query.afterOpen = [this](kdb::Dataset&) {
        escondeRowId();
        ajustaColunas();
    };
    resize(620, 440);
}

TF_PesquisaBase::~TF_PesquisaBase()
{
    Query.afterOpen = nullptr;
}

void TF_PesquisaBase::escondeRowId()
{
    if (!variante_.escondeRowId)
        return;
    for (int c = 0; c < DBGrid1->model()->columnCount(); ++c)
        DBGrid1->setColumnHidden(
            c, DBGrid1->fieldOf(c).compare(QLatin1String("ROWID"), Qt::CaseInsensitive) == 0);
}

void TF_PesquisaBase::ajustaColunas()
{
    if (!Query.isOpen())
        return;
    const int largura = DBGrid1->viewport()->width();
    QHeaderView* titulos = DBGrid1->horizontalHeader();
    const QAbstractItemView* vista = DBGrid1; // sizeHintForColumn is public there
    int usada = 0;
    int ultima = -1;
    for (int c = 0; c < titulos->count(); ++c) {
        if (DBGrid1->isColumnHidden(c))
            continue;
        const int w = std::min(std::max(vista->sizeHintForColumn(c), titulos->sectionSizeHint(c)), largura);
        DBGrid1->setColumnWidth(c, w);
        usada += w;
        ultima = c;
    }
    if (ultima >= 0 && usada < largura)
        DBGrid1->setColumnWidth(ultima, DBGrid1->columnWidth(ultima) + largura - usada);
}

bool TF_PesquisaBase::eventFilter(QObject* watched, QEvent* event)
{
    if (DBGrid1 && watched == DBGrid1->viewport() && event->type() == QEvent::Resize)
        ajustaColunas();
    // The arrows and page keys typed in the search box move the list's current row.
    if (DBGrid1 && watched == Word_Search && event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            QCoreApplication::sendEvent(DBGrid1, event);
            return true;
        default:
            break;
        }
    }
    return TF_Global_Form5::eventFilter(watched, event);
}

void TF_PesquisaBase::configuraPainel(
    pgStyle style, const QStringList& campos, const QString& campoInicial, int defaultOperator)
{
    if (style == pgWordSearch) {
        botao_->setVisible(true);
        Panel1->setVisible(true);
        Pesquisar1->setEnabled(true);
        ComboBox1->clear();
        ComboBox1->addItems(campos);
        const int i = ComboBox1->findText(campoInicial);
        ComboBox1->setCurrentIndex(i >= 0 ? i : (campos.isEmpty() ? -1 : 0));
        if (defaultOperator >= 1 && defaultOperator <= ComboBox2->count())
            ComboBox2->setCurrentIndex(defaultOperator - 1);
        Tag = 1;
    } else {
        botao_->setVisible(false);
        Panel1->setVisible(false);
        Pesquisar1->setEnabled(false);
        Tag = 0;
    }
}

void TF_PesquisaBase::FormShow()
{
    ajustaColunas();
    if (Tag == 1 && Word_Search->isEnabled()) {
        Word_Search->setFocus();
        Word_Search->selectAll();
    } else {
        DBGrid1->setFocus();
    }
}

QVariant TF_PesquisaBase::valorAtual(int coluna) const
{
    if (!Query.isOpen() || Query.recNo() < 0)
        return {};
    return Query.value(Query.recNo(), coluna);
}

QStringList TF_PesquisaBase::linhasDaPesquisa() const
{
    return ClausulasSql::linhas(Query.sql());
}

void TF_PesquisaBase::Pesquisa()
{
    if (!podePesquisar())
        return;
    const QString campo = ComboBox1->currentText();
    if (campo.isEmpty())
        return;
    CursorEspera espera;
    QStringList l = linhasDaPesquisa();
    int onde = ClausulasSql::ultimaLinhaCom(l, ClausulasSql::MarcadorWhere);
    const int ordem = ClausulasSql::ultimaLinhaCom(l, ClausulasSql::MarcadorOrderBy);
    if (onde >= 0) {
        const int fim = ordem > onde ? ordem : int(l.size());
        l.erase(l.begin() + onde, l.begin() + fim);
    } else {
        onde = ordem >= 0 ? ordem : int(l.size());
    }

    QString palavra = Word_Search->text().trimmed();
    QString coluna = ClausulasSql::aspas(campo);
    if (RadioMaiuscula->isChecked()) {
        coluna = QStringLiteral("Upper(") + coluna + u')';
        palavra = ClausulasSql::maiusculasAZ(palavra);
    } else if (RadioMinuscula->isChecked()) {
        coluna = QStringLiteral("Lower(") + coluna + u')';
        palavra = ClausulasSql::minusculasAZ(palavra);
    }
    const QString op = ComboBox2->currentData().toString();
    QString predicado;
    QString valor;
    if (op == QLatin1String("Contendo")) {
        predicado = QStringLiteral("GLOB :PESQUISA");
        valor = u'*' + ClausulasSql::escapaGlob(palavra) + u'*';
    } else if (op == QLatin1String("Iniciado")) {
        predicado = QStringLiteral("GLOB :PESQUISA");
        valor = ClausulasSql::escapaGlob(palavra) + u'*';
    } else if (op == QLatin1String("Finalizado")) {
        predicado = QStringLiteral("GLOB :PESQUISA");
        valor = u'*' + ClausulasSql::escapaGlob(palavra);
    } else {
        static const QStringList comparacoes = { QStringLiteral("="), QStringLiteral("<"),
            QStringLiteral("<="), QStringLiteral(">"), QStringLiteral(">="), QStringLiteral("<>") };
        if (!comparacoes.contains(op))
            return;
        predicado = op + QStringLiteral(" :PESQUISA");
        valor = palavra;
    }
    l.insert(onde, ClausulasSql::MarcadorWhere);
    l.insert(onde + 1, QStringLiteral("WHERE ") + coluna + u' ' + predicado);
    l << linhasExtras();
    Query.setParam(QStringLiteral("PESQUISA"), valor);
    Query.setSql(ClausulasSql::texto(l));
    Query.open();
    if (Query.rowCount() == 1 && variante_.fechaComUmaLinha)
        accept();
    else if (Query.rowCount() >= 2)
        Query.first();
}

void TF_PesquisaBase::DBGrid1TitleClick(int column)
{
    const QString campo = DBGrid1->fieldOf(column);
    if (campo.isEmpty())
        return;
    CursorEspera espera;
    QStringList l = ClausulasSql::linhas(Query.sql());
    const int ordem = ClausulasSql::ultimaLinhaCom(l, ClausulasSql::MarcadorOrderBy);
    if (ordem >= 0)
        l = l.mid(0, ordem);
    l << ClausulasSql::MarcadorOrderBy << QStringLiteral("ORDER BY ") + ClausulasSql::aspas(campo);
    Query.setSql(ClausulasSql::texto(l));
    Query.open();
    DBGrid1->setSortIndicator(column, Qt::AscendingOrder);
}

void TF_PesquisaBase::B_OKClick()
{
    accept();
}

void TF_PesquisaBase::B_CancelaClick()
{
    reject();
}
