#pragma once
// The query window: a single window with locate, details, print and (hidden)
// chart buttons, and the title-click sort of its data-aware grids.
#include "TF_Single_Form5.h"

namespace widgets {
class DbGrid;
}

class TF_Consult_Form5 : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_Consult_Form5(QWidget* parent = nullptr);

    QToolButton* B_Localiza = nullptr;
    QToolButton* b_detalhe = nullptr;
    QToolButton* b_imprime = nullptr;
    QToolButton* b_grafico = nullptr; // hidden

    // Takes the focus from every control (pending edits reach their fields).
    virtual void B_LocalizaClick();
    // Empty in the base; derived windows put their work there.
    virtual void b_detalheClick() { }
    virtual void b_imprimeClick() { }
    virtual void b_graficoClick() { }

    // Title-click sort of a grid: its dataset's SQL ends with the ORDER BY marker
    // and "ORDER BY "FIELD"" and is opened again (the WHERE marker is added when
    // no ORDER BY marker was found).
    void CliqueTitulo(widgets::DbGrid* grid, int column);
    // Lets a grid's title clicks run CliqueTitulo instead of sorting in memory.
    void ConectaCliqueTitulo(widgets::DbGrid* grid);
};
