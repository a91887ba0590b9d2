#pragma once
// The single window: a sizeable window with key preview, a close button and a
// pop-up menu whose "&Sair" (Esc) clicks it.
#include "TF_Global_Form5.h"

class TF_Single_Form5 : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TF_Single_Form5(QWidget* parent = nullptr);
    ~TF_Single_Form5() override;

    QToolButton* B_Sair = nullptr;
    QMenu* PopupMenu3 = nullptr;
    QAction* Sair1 = nullptr;

    // Closes the window.
    virtual void B_SairClick();
    // Clicks B_Sair.
    void Sair1Click();

protected:
    void FormCreate();
    void FormShow() override { }
    void FormDestroy() { }
};
