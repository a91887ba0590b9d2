#include "TFilter5.h"

#include <dialogs/SlotGuard.h>

#include <QToolButton>

TFilter5::TFilter5(QWidget* parent)
    : TF_Global_Form5(parent)
{
    setObjectName(QStringLiteral("Filter5"));
    KeyPreview = true;
    SpeedButton2 = addToolButton(QStringLiteral("SpeedButton2"), tr("&OK"), QString());
    SpeedButton1 = addToolButton(QStringLiteral("SpeedButton1"), tr("&Cancela"), QString());
    saiComEscape(SpeedButton1);
    dialogs::connectGuarded(
        SpeedButton2, &QToolButton::clicked, this, [this](auto&&...) { SpeedButton2Click(); });
    dialogs::connectGuarded(
        SpeedButton1, &QToolButton::clicked, this, [this](auto&&...) { SpeedButton1Click(); });
}

void TFilter5::SpeedButton2Click()
{
    TiraFoco();
    accept();
}

void TFilter5::SpeedButton1Click()
{
    TiraFoco();
    reject();
}

bool TFilter5::FormKeyPress(QKeyEvent* event)
{
    return RegraEnter(event, false);
}
