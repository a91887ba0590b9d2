#include "TF_Single_Form5.h"

#include <dialogs/SlotGuard.h>

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QToolButton>

TF_Single_Form5::TF_Single_Form5(QWidget* parent)
    : TF_Global_Form5(parent)
{
    setObjectName(QStringLiteral("F_Single_Form5"));
    KeyPreview = true;
    B_Sair = addToolButton(QStringLiteral("B_Sair"), tr("&Sair"), tr("Fechar a tela"));
    PopupMenu3 = new QMenu(this);
    PopupMenu3->setObjectName(QStringLiteral("PopupMenu3"));
    Sair1 = addMenuEntry(PopupMenu3, QStringLiteral("Sair1"), tr("&Sair"), QKeySequence(Qt::Key_Escape));
    setPopupMenu(this, PopupMenu3);
    dialogs::connectGuarded(B_Sair, &QToolButton::clicked, this, [this](auto&&...) { B_SairClick(); });
    dialogs::connectGuarded(Sair1, &QAction::triggered, this, [this](auto&&...) { Sair1Click(); });
    FormCreate();
}

TF_Single_Form5::~TF_Single_Form5()
{
    FormDestroy();
}

void TF_Single_Form5::FormCreate()
{
    QCoreApplication::processEvents();
}

void TF_Single_Form5::B_SairClick()
{
    close();
}

void TF_Single_Form5::Sair1Click()
{
    B_Sair->click();
}
