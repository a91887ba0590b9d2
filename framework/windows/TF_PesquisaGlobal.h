#pragma once
// The oldest lookup window: the caller fills Query's SQL, which holds the
// parameter :WordSearch, and the fields, then calls Open. The search box's text
// becomes that parameter: letters a to z in upper case, trimmed, with "%" on
// the side(s) the option asks for. '%', '_' and '\' typed by the user are
// escaped with '\', so the caller's condition is written
// "... LIKE :WordSearch ESCAPE '\'" to match them as plain characters.
#include "TF_Global_Form5.h"

#include <db/Dataset.h>

class QLabel;
class QLineEdit;
class QRadioButton;

namespace widgets {
class DbGrid;
}

class TF_PesquisaGlobal : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal(QWidget* parent = nullptr);
    ~TF_PesquisaGlobal() override;

    QWidget* Panel1 = nullptr;
    QToolButton* B_Pesquisa = nullptr;
    QLabel* Label1 = nullptr; // "Modo de Pesquisa:"
    QLineEdit* Word_Search = nullptr;
    QRadioButton* RadioButton1 = nullptr; // "Conteúdo"
    QRadioButton* RadioButton2 = nullptr; // "Iniciado por"
    QRadioButton* RadioButton3 = nullptr; // "Finalizado por"
    widgets::DbGrid* DBGrid1 = nullptr;
    kdb::Dataset Query;
    QToolButton* B_OK = nullptr;
    QToolButton* B_Cancela = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* Pesquisar1 = nullptr;
    QAction* OK1 = nullptr;
    QAction* Cancela1 = nullptr;

    bool WordSearch = false; // show the search panel
    int ResultField = 1; // from 1
    QVariantList Results; // every column of the chosen row
    QString TableForm;

    // Shows the window on the caller's SQL; on OK the ResultField-th column (and
    // every column in Results), Null on cancel.
    QVariant Open();
    // The index-th value (from 1) of Results.
    QVariant GetResults(int index) const;

    void B_PesquisaClick();
    // Orders by the clicked column, switching between ascending and descending.
    void DBGrid1TitleClick(int column);

protected:
    void FormShow() override;

private:
    void defineParametro();
};

extern TF_PesquisaGlobal* F_PesquisaGlobal;
