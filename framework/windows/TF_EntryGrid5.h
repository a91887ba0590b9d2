#pragma once
// The browse window: a list of rows (MainTable, whose SQL and update SQL the
// derived window supplies) with new, alter, delete, locate, filter, print and
// close. Its creation switches the audit log on. Each show reads the user's
// rights and opens MainTable; each open, post and delete of MainTable sets the
// buttons (Ativa_Desativa_Botoes). The filter's criteria are kept from show to close.
//
// Derived windows override the virtual handlers (calling the base first)
// instead of replacing MainTable's afterOpen/afterPost, which the base uses.
#include "TF_Global_Form5.h"

#include <db/Dataset.h>

#include <QToolButton>

#include <functional>

class TF_FiltroGlobal2;

namespace widgets {
class DbGrid;
}

class TF_EntryGrid5 : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TF_EntryGrid5(QWidget* parent = nullptr);
    ~TF_EntryGrid5() override;

    QToolButton* B_Novo = nullptr;
    QToolButton* B_Altera = nullptr;
    QToolButton* B_Exclui = nullptr;
    QToolButton* B_Localiza = nullptr;
    QToolButton* B_Pesquisa_Principal = nullptr; // hidden
    QToolButton* B_Filtro = nullptr;
    QToolButton* B_Print = nullptr;
    QToolButton* B_Sair = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* Novo1 = nullptr;
    QAction* Altera1 = nullptr;
    QAction* Exclui1 = nullptr;
    QAction* Filtro1 = nullptr;
    QAction* Imprime1 = nullptr;
    QAction* Sair1 = nullptr;

    // The browse query (cached updates).
    kdb::Dataset MainTable;
    // The remembered filter criteria (in memory only).
    kdb::Dataset Q_Criterio_Filtro2;
    // The filter window while it is open.
    TF_FiltroGlobal2* F_FiltroGlobal2 = nullptr;

    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;

    // The grid that "&Imprime" lists; the derived window sets one of them.
    widgets::DbGrid* Grid = nullptr;
    widgets::DbGrid* cxGridTV = nullptr;
    widgets::DbGrid* cxGridBandTV = nullptr;

    // Builds and previews the listing of a grid under a title (the print base
    // installs it); nothing is listed while it is empty.
    using Listagem = std::function<void(QWidget* owner, widgets::DbGrid& grid, const QString& titulo)>;
    static Listagem ExecutaListagem;

    void Ativa_Desativa_Botoes();

    virtual void B_NovoClick() { }
    virtual void B_AlteraClick() { }
    virtual void B_ExcluiClick() { }
    virtual void B_LocalizaClick();
    virtual void B_Pesquisa_PrincipalClick() { }
    virtual void B_FiltroClick();
    virtual void B_PrintClick();
    virtual void B_SairClick();
    void Novo1Click() { B_Novo->click(); }
    void Altera1Click() { B_Altera->click(); }
    void Exclui1Click() { B_Exclui->click(); }
    void Filtro1Click() { B_Filtro->click(); }
    void Imprime1Click() { B_Print->click(); }
    void Sair1Click() { B_Sair->click(); }

    // Title-click sort of a grid through MainTable's SQL (see TF_Consult_Form5);
    // the WHERE marker is added when the SQL holds none.
    void CliqueTitulo(widgets::DbGrid* grid, int column);
    // The same for a grid whose column sort toggles: "DESC" when the column is
    // sorted ascending, else "ASC".
    void CliqueTituloCxGrid(widgets::DbGrid* grid, int column);
    // Lets a grid's title clicks run CliqueTitulo (or CliqueTituloCxGrid).
    void ConectaCliqueTitulo(widgets::DbGrid* grid, bool alternaDirecao = false);

protected:
    virtual void MainTableAfterOpen();
    virtual void MainTableAfterPost();
    virtual void MainTableAfterDelete();

    void FormCreate();
    void FormShow() override;
    void FormClose(bool& CanClose) override;
    void FormDestroy();
    // The Enter rule (memos do not keep Enter); acts only with KeyPreview on.
    bool FormKeyPress(QKeyEvent* event) override;
};
