#include "TF_PesquisaGlobal5Report.h"

#include "ClausulasSql.h"
#include "TF_PesquisaGlobal5.h"

#include <dialogs/Dialogs.h>
#include <dialogs/SlotGuard.h>
#include <widgets/DbGrid.h>

#include <QBoxLayout>
#include <QCheckBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QToolButton>

TF_PesquisaGlobal5Report* F_PesquisaGlobal5Report = nullptr;

namespace {

const QString kSel = QStringLiteral("SEL");

TF_PesquisaBase::Variante varianteReport()
{
    TF_PesquisaBase::Variante v;
    v.nomeBotao = QStringLiteral("B_Localiza");
    v.textoBotao = TF_PesquisaGlobal5Report::tr("&Localizar");
    v.dicaBotao = TF_PesquisaGlobal5Report::tr("Localiza um registro");
    v.textoMenu = TF_PesquisaGlobal5Report::tr("&Localizar");
    v.operadores = TF_PesquisaGlobal5::Operadores();
    v.escondeRowId = false;
    v.fechaComUmaLinha = true;
    return v;
}

QToolButton* botaoPainel(QWidget* parent, const QString& nome, const QString& texto, const QString& dica)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(nome);
    b->setText(texto);
    b->setToolTip(dica);
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

} // namespace

TF_PesquisaGlobal5Report::TF_PesquisaGlobal5Report(QWidget* parent)
    : TF_PesquisaBase(varianteReport(), parent)
{
    setObjectName(QStringLiteral("F_PesquisaGlobal5Report"));
    setWindowTitle(tr("Pesquisa "));
    B_Localiza = botaoPesquisa();
    cxGrid1 = DBGrid1;
    cxGrid1->setReadOnly(false);
    QPalette selecao = cxGrid1->palette();
    selecao.setColor(QPalette::Highlight, QColor(0, 0, 128));
    selecao.setColor(QPalette::HighlightedText, Qt::white);
    cxGrid1->setPalette(selecao);

    auto* barra = new QHBoxLayout;
    pnlAtivo = new QWidget(Panel1);
    pnlAtivo->setObjectName(QStringLiteral("pnlAtivo"));
    auto* ativo = new QHBoxLayout(pnlAtivo);
    ativo->setContentsMargins(0, 0, 0, 0);
    chkAtivos = new QCheckBox(tr("Ativos"), pnlAtivo);
    chkAtivos->setObjectName(QStringLiteral("chkAtivos"));
    chkAtivos->setChecked(true);
    chkInativos = new QCheckBox(tr("Inativos"), pnlAtivo);
    chkInativos->setObjectName(QStringLiteral("chkInativos"));
    ativo->addWidget(chkAtivos);
    ativo->addWidget(chkInativos);
    pnlMultiplasSelecao = new QWidget(Panel1);
    pnlMultiplasSelecao->setObjectName(QStringLiteral("pnlMultiplasSelecao"));
    auto* multi = new QHBoxLayout(pnlMultiplasSelecao);
    multi->setContentsMargins(0, 0, 0, 0);
    b_SelecionarTodos = botaoPainel(pnlMultiplasSelecao, QStringLiteral("b_SelecionarTodos"),
        QStringLiteral("\u2611"), tr("Selecionar Todos"));
    b_DesmarcarTodos = botaoPainel(pnlMultiplasSelecao, QStringLiteral("b_DesmarcarTodos"),
        QStringLiteral("\u2610"), tr("Desmarcar Todos"));
    b_InverterSelecao = botaoPainel(pnlMultiplasSelecao, QStringLiteral("b_InverterSelecao"),
        QStringLiteral("\u21C4"), tr("Inverter Seleção"));
    for (QToolButton* b : { b_SelecionarTodos, b_DesmarcarTodos, b_InverterSelecao })
        multi->addWidget(b);
    barra->addWidget(pnlMultiplasSelecao);
    barra->addStretch(1);
    barra->addWidget(pnlAtivo);
    static_cast<QVBoxLayout*>(Panel1->layout())->addLayout(barra);

    cxGrid1->datasetModel()->setRowForeground([this](int row) -> QVariant {
        const int c = colunaAtivo();
        if (pnlAtivo->isHidden() || c < 0)
            return {};
        return Query.value(row, c).toString() == QLatin1String("1") ? QVariant(QColor(Qt::black))
                                                                    : QVariant(QColor(Qt::red));
    });

    dialogs::connectGuarded(chkAtivos, &QCheckBox::toggled, this, [this](auto&&...) { Pesquisa(); });
    dialogs::connectGuarded(chkInativos, &QCheckBox::toggled, this, [this](auto&&...) { Pesquisa(); });
    dialogs::connectGuarded(
        b_SelecionarTodos, &QToolButton::clicked, this, [this](auto&&...) { b_SelecionarTodosClick(); });
    dialogs::connectGuarded(
        b_DesmarcarTodos, &QToolButton::clicked, this, [this](auto&&...) { b_DesmarcarTodosClick(); });
    dialogs::connectGuarded(
        b_InverterSelecao, &QToolButton::clicked, this, [this](auto&&...) { b_InverterSelecaoClick(); });
    dialogs::connectGuarded(
        cxGrid1, &QAbstractItemView::doubleClicked, this, [this](auto&&...) { cxGrid1DblClick(); });
}

int TF_PesquisaGlobal5Report::colunaSel() const
{
    return Query.fieldIndex(kSel);
}

int TF_PesquisaGlobal5Report::colunaAtivo() const
{
    return parametrosPesquisa.nomeCampoAtivo.isEmpty() ? -1
                                                       : Query.fieldIndex(parametrosPesquisa.nomeCampoAtivo);
}

QStringList TF_PesquisaGlobal5Report::linhasDaPesquisa() const
{
    return { QStringLiteral("SELECT T.*  FROM ("), parametrosPesquisa.Sql, QStringLiteral(") T "),
        ClausulasSql::MarcadorWhere, ClausulasSql::MarcadorOrderBy };
}

QStringList TF_PesquisaGlobal5Report::linhasExtras() const
{
    if (pnlAtivo->isHidden() || parametrosPesquisa.nomeCampoAtivo.isEmpty())
        return {};
    const QString col = ClausulasSql::aspas(parametrosPesquisa.nomeCampoAtivo);
    if (chkAtivos->isChecked() && !chkInativos->isChecked())
        return { QStringLiteral(" AND ") + col + QStringLiteral(" = 1 ") };
    if (chkInativos->isChecked() && !chkAtivos->isChecked())
        return { QStringLiteral(" AND ") + col + QStringLiteral(" = 0 ") };
    return {};
}

bool TF_PesquisaGlobal5Report::podePesquisar()
{
    if (!pnlAtivo->isHidden() && !chkAtivos->isChecked() && !chkInativos->isChecked()) {
        dialogs::information(tr("Informe uma das situações, \"Ativo\" ou \"Inativo\" !"), this);
        return false;
    }
    return true;
}

std::optional<QStringList> TF_PesquisaGlobal5Report::Open()
{
    // The parameters go back to their reset values however the call ends.
    struct Reinicia {
        TF_PesquisaGlobal5Report* w;
        ~Reinicia()
        {
            w->parametrosPesquisa.reset();
            w->Query.close();
        }
    } reinicia { this };
    TParametrosPesquisa& p = parametrosPesquisa;
    const bool multipla = p.utilizaMultiplasSelecao;
    pnlMultiplasSelecao->setVisible(multipla);
    if (p.nomeCampoAtivo.isEmpty() && p.Sql.contains(QLatin1String("ATIVO"), Qt::CaseInsensitive))
        p.nomeCampoAtivo = QStringLiteral("ATIVO");
    pnlAtivo->setVisible(!p.nomeCampoAtivo.isEmpty());

    Query.close();
    Query.setSql(ClausulasSql::texto(linhasDaPesquisa()));
    Query.open();

    const QStringList campos = Query.fieldNames();
    QVector<widgets::DbGridColumn> cols;
    int primeiro = 0;
    if (multipla) {
        widgets::DbGridColumn sel = widgets::DbGridColumn::field(campos.value(0), QStringLiteral(" "), 24);
        sel.checkBox = true;
        cols << sel;
        primeiro = 1;
    }
    for (int i = primeiro; i < campos.size() && cols.size() < (multipla ? 10 : 9); ++i) {
        if (campos[i].compare(p.nomeCampoAtivo, Qt::CaseInsensitive) == 0)
            continue; // shown in the last column
        widgets::DbGridColumn c = widgets::DbGridColumn::field(campos[i]);
        c.readOnly = true;
        cols << c;
    }
    if (!p.nomeCampoAtivo.isEmpty() && Query.hasField(p.nomeCampoAtivo)) {
        widgets::DbGridColumn a = widgets::DbGridColumn::field(p.nomeCampoAtivo);
        a.readOnly = true;
        cols << a;
    }
    cxGrid1->setColumns(cols);

    QStringList pesquisaveis;
    for (const QString& c : campos)
        if (c.compare(kSel, Qt::CaseInsensitive) != 0
            && c.compare(p.nomeCampoAtivo, Qt::CaseInsensitive) != 0)
            pesquisaveis << c;
    if (pesquisaveis.size() > 3) {
        cxGrid1->horizontalHeader()->setStretchLastSection(false);
        cxGrid1->resizeColumnsToContents();
    } else {
        cxGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    }
    configuraPainel(
        p.Style, pesquisaveis, pesquisaveis.value(p.DefaultField.toInt() - 1), p.DefaultOperator.toInt());

    if (ShowModal() != QDialog::Accepted)
        return std::nullopt;
    QStringList lista;
    const int resultado = p.ResultField.toInt();
    if (multipla) {
        const int sel = colunaSel() >= 0 ? colunaSel() : 0;
        if (Query.rowCount() == 1) {
            lista << Query.value(0, resultado).toString();
        } else {
            for (int r = 0; r < Query.rowCount(); ++r)
                if (Query.value(r, sel).toString() == QLatin1String("1"))
                    lista << Query.value(r, resultado).toString();
        }
    } else {
        lista << valorAtual(resultado - 1).toString();
    }
    return lista;
}

void TF_PesquisaGlobal5Report::FormShow()
{
    TF_PesquisaBase::FormShow();
    {
        const QSignalBlocker a(chkAtivos);
        const QSignalBlocker i(chkInativos);
        chkInativos->setChecked(false);
        chkAtivos->setChecked(true);
    }
    Pesquisa();
}

void TF_PesquisaGlobal5Report::marca(Marca m)
{
    const int sel = colunaSel();
    if (sel < 0 || !Query.isOpen())
        return;
    const int atual = Query.recNo();
    for (int r = 0; r < Query.rowCount(); ++r) {
        Query.moveTo(r);
        const bool marcado = Query.value(r, sel).toString() == QLatin1String("1");
        const bool novo = m == Marca::Todos ? true : m == Marca::Nenhum ? false : !marcado;
        Query.setField(kSel, novo ? 1 : 0);
        Query.post();
    }
    Query.moveTo(atual);
}

void TF_PesquisaGlobal5Report::b_SelecionarTodosClick()
{
    marca(Marca::Todos);
}

void TF_PesquisaGlobal5Report::b_DesmarcarTodosClick()
{
    marca(Marca::Nenhum);
}

void TF_PesquisaGlobal5Report::b_InverterSelecaoClick()
{
    marca(Marca::Inverte);
}

void TF_PesquisaGlobal5Report::cxGrid1DblClick()
{
    if (parametrosPesquisa.utilizaMultiplasSelecao && colunaSel() >= 0 && Query.recNo() >= 0) {
        Query.setField(kSel, 1);
        Query.post();
    }
    accept();
}
