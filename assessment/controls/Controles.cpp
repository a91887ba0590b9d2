#include "Controles.h"

#include <widgets/DateEditor.h>

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace controles {

QPushButton* botao(const QString& name, const QString& text, QWidget* parent, const QString& hint)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    if (!hint.isEmpty())
        b->setToolTip(hint);
    b->setAutoDefault(false);
    return b;
}

QPushButton* botaoPesquisa(const QString& name, QWidget* parent)
{
    QPushButton* b = botao(name, QStringLiteral("..."), parent, QStringLiteral("Pesquisar (F3)"));
    b->setFixedWidth(28);
    return b;
}

QLineEdit* editor(const QString& name, QWidget* parent, int width)
{
    auto* e = nomeado(new QLineEdit(parent), name);
    if (width > 0)
        e->setFixedWidth(width);
    return e;
}

QComboBox* lista(const QString& name, QWidget* parent, int width)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    c->setMinimumContentsLength(1);
    c->setMinimumWidth(width);
    return c;
}

widgets::DateEditor* editorData(const QString& name, QWidget* parent)
{
    auto* e = nomeado(new widgets::DateEditor(parent), name);
    e->setFixedWidth(120);
    return e;
}

QWidget* linhaHorizontal(QWidget* parent, std::initializer_list<QWidget*> filhos, bool stretch)
{
    auto* w = new QWidget(parent);
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    for (QWidget* c : filhos)
        l->addWidget(c);
    if (stretch)
        l->addStretch(1);
    return w;
}

} // namespace controles
