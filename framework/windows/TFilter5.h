#pragma once
// The small base of parameter dialogs: OK and Cancel on the tool bar and the
// Enter rule (key preview). Derived dialogs put their controls in ClientArea
// and read them after ShowModal() returns QDialog::Accepted.
#include "TF_Global_Form5.h"

class TFilter5 : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TFilter5(QWidget* parent = nullptr);

    QToolButton* SpeedButton2 = nullptr; // "&OK"
    QToolButton* SpeedButton1 = nullptr; // "&Cancela"

    // Take the focus from every control (pending edits reach their fields), then
    // end the dialog with OK or Cancel.
    virtual void SpeedButton2Click();
    virtual void SpeedButton1Click();

protected:
    // Enter in a grid moves to the next column (from the last back to the first);
    // anywhere else the focus moves to the next control.
    bool FormKeyPress(QKeyEvent* event) override;
};
