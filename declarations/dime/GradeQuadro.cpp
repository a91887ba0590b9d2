#include "GradeQuadro.h"

#include <dialogs/Dialogs.h>
#include <textfile/NumberFormat.h>
#include <widgets/AmountText.h>

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QLocale>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// What a quadro's cells take: any decimals (the writer rounds), a sign.
const widgets::AmountRules kNumero {9, true};

// The due date typed day/month/year with its separators.
class DelegadoData : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        auto* e = new QLineEdit(parent);
        e->setInputMask(QStringLiteral("99/99/0000;_"));
        return e;
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        const QString t = static_cast<QLineEdit*>(editor)->text();
        // An untouched mask is an empty date.
        model->setData(index, t == QLatin1String("//") ? QString() : t);
    }
};

// A number cell: what is typed goes through the one amount parser with the
// column's rules (decimals, sign) when the editor is committed; a text they
// refuse is named in a message and the cell keeps its value. An amount is
// shown with two decimals and thousands grouped ("###,###0.00").
class DelegadoNumero : public QStyledItemDelegate {
public:
    DelegadoNumero(const QString& titulo, const widgets::AmountRules& regras, bool valor, QObject* parent)
        : QStyledItemDelegate(parent)
        , titulo_(titulo)
        , regras_(regras)
        , valor_(valor)
    {
    }
    QString displayText(const QVariant& value, const QLocale& locale) const override
    {
        if (!valor_)
            return QStyledItemDelegate::displayText(value, locale);
        const QString t = value.toString().trimmed();
        const widgets::AmountText::Parsed p = widgets::AmountText::parse(t, kNumero);
        if (!p.ok())
            return t;
        return widgets::AmountText::localize(
            QLocale(QLocale::Portuguese, QLocale::Brazil).toString(textfile::roundHalfAway(p.value, 2), 'f', 2),
            widgets::AmountFormat::current());
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        auto* e = qobject_cast<QLineEdit*>(editor);
        if (!e)
            return QStyledItemDelegate::setModelData(editor, model, index);
        const QString t = e->text().trimmed();
        if (t == model->data(index).toString().trimmed())
            return;
        const widgets::AmountText::Parsed p = widgets::AmountText::parse(t, regras_);
        if (p.status != widgets::AmountText::Status::Ok && p.status != widgets::AmountText::Status::Empty) {
            dialogs::provider().message(editor->window(), dialogs::Icon::Warning, QStringLiteral("Atenção"),
                                        widgets::AmountText::refusal(p.status, titulo_, t,
                                                                     widgets::AmountFormat::current(), regras_),
                                        dialogs::Ok, dialogs::Ok);
            return;
        }
        model->setData(index, t);
    }

private:
    QString titulo_;
    widgets::AmountRules regras_;
    bool valor_;
};

} // namespace

GradeQuadro::GradeQuadro(const QString& nome, const QList<Coluna>& colunas, QWidget* parent)
    : QWidget(parent)
    , colunas_(colunas)
{
    setObjectName(nome);
    auto* barra = new QHBoxLayout;
    const auto botao = [&](QToolButton*& b, const QString& objeto, const QString& texto) {
        b = new QToolButton(this);
        b->setObjectName(objeto);
        b->setText(texto);
        barra->addWidget(b);
    };
    botao(B_Insere, QStringLiteral("B_Insere"), QStringLiteral("Inserir"));
    botao(B_Grava, QStringLiteral("B_Grava"), QStringLiteral("Gravar"));
    botao(B_Exclui, QStringLiteral("B_Exclui"), QStringLiteral("Excluir"));
    barra->addStretch();

    modelo_ = new QStandardItemModel(0, int(colunas.size()), this);
    for (int c = 0; c < colunas.size(); ++c)
        modelo_->setHeaderData(c, Qt::Horizontal, colunas[c].titulo);
    Grid = new QTableView(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->setModel(modelo_);
    Grid->horizontalHeader()->setStretchLastSection(true);
    Grid->verticalHeader()->setDefaultSectionSize(22);
    for (int c = 0; c < colunas.size(); ++c) {
        if (colunas[c].data)
            Grid->setItemDelegateForColumn(c, new DelegadoData(Grid));
        else if (!colunas[c].somenteLeitura)
            Grid->setItemDelegateForColumn(
                c, new DelegadoNumero(colunas[c].titulo,
                                      widgets::AmountRules{colunas[c].valor ? 2 : 0, colunas[c].negativo},
                                      colunas[c].valor, Grid));
        Grid->setColumnWidth(c, colunas[c].somenteLeitura ? 320 : 120);
    }

    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addLayout(barra);
    l->addWidget(Grid);

    connect(B_Insere, &QToolButton::clicked, this, [this] { insere(); });
    connect(B_Grava, &QToolButton::clicked, this, [this] { grava(); });
    connect(B_Exclui, &QToolButton::clicked, this, [this] { exclui(); });
    connect(modelo_, &QStandardItemModel::itemChanged, this, [this](QStandardItem* item) {
        if (!legenda_ || colunas_[item->column()].campo != campoChave_)
            return;
        atualizaLegendas();
    });
}

int GradeQuadro::coluna(const QString& campo) const
{
    for (int c = 0; c < colunas_.size(); ++c)
        if (colunas_[c].campo == campo)
            return c;
    return -1;
}

void GradeQuadro::insere()
{
    QList<QStandardItem*> itens;
    for (const Coluna& c : colunas_) {
        auto* item = new QStandardItem;
        if (c.somenteLeitura)
            item->setFlags(item->flags() & ~Qt::ItemIsEditable);
        itens << item;
    }
    modelo_->appendRow(itens);
    const QModelIndex i = modelo_->index(modelo_->rowCount() - 1, 0);
    Grid->setCurrentIndex(i);
    if (Grid->isVisible())
        Grid->edit(i);
}

void GradeQuadro::grava()
{
    // Moving the current index commits the open editor.
    const QModelIndex atual = Grid->currentIndex();
    Grid->setCurrentIndex({});
    Grid->setCurrentIndex(atual);
}

void GradeQuadro::exclui()
{
    const QModelIndex atual = Grid->currentIndex();
    if (atual.isValid())
        modelo_->removeRow(atual.row());
}

void GradeQuadro::limpa()
{
    modelo_->removeRows(0, modelo_->rowCount());
}

QList<int> GradeQuadro::linhas() const
{
    QList<int> l;
    for (int r = 0; r < modelo_->rowCount(); ++r) {
        for (int c = 0; c < colunas_.size(); ++c) {
            if (!colunas_[c].somenteLeitura && !modelo_->data(modelo_->index(r, c)).toString().trimmed().isEmpty()) {
                l << r;
                break;
            }
        }
    }
    return l;
}

QString GradeQuadro::texto(int linha, const QString& campo) const
{
    return modelo_->data(modelo_->index(linha, coluna(campo))).toString().trimmed();
}

QVariant GradeQuadro::numero(int linha, const QString& campo) const
{
    const QString t = texto(linha, campo);
    if (t.isEmpty())
        return {};
    const widgets::AmountText::Parsed p = widgets::AmountText::parse(t, kNumero);
    return p.ok() ? QVariant(p.value) : QVariant(t);
}

void GradeQuadro::define(int linha, const QString& campo, const QString& texto)
{
    while (modelo_->rowCount() <= linha)
        insere();
    modelo_->setData(modelo_->index(linha, coluna(campo)), texto);
}

void GradeQuadro::setLegenda(const QString& campoLegenda, const QString& campoChave,
                             std::function<QString(const QVariant&)> legenda)
{
    campoLegenda_ = campoLegenda;
    campoChave_ = campoChave;
    legenda_ = std::move(legenda);
    atualizaLegendas();
}

void GradeQuadro::atualizaLegendas()
{
    const int cl = coluna(campoLegenda_);
    if (!legenda_ || cl < 0)
        return;
    const QSignalBlocker bloqueio(modelo_);
    for (int r = 0; r < modelo_->rowCount(); ++r)
        modelo_->setData(modelo_->index(r, cl), legenda_(numero(r, campoChave_)));
    Grid->viewport()->update();
}
