#pragma once
// The record window: edits one row of a browse window's query (MainTable,
// handed over by each call) with save, new and close, under the user's rights
// and inside a transaction.
//
// Saving (Grava): a transaction is started when none is active; post, apply
// the cached updates, OnCommit(0), commit whatever transaction is active; on
// any error roll back, put the row back into edit (the user's values stay) and
// raise. Deleting (ExcluiRegistro) is the same with OnCommit(1); its error
// cancels every cached update.
//
// Opened for an existing row without the update right, the window locks on
// activation: every tool button but B_Sair, every menu entry but Sair1 and
// every DbGrid; the states are kept and the next NovoRegistro gives them back.
//
// Closing asks "Dados alterados. Deseja gravar o registro?" when the row has
// changes and the user may save them: with the update right, or for a new row
// with the insert right.
#include "TF_Global_Form5.h"
#include "TSavedObject.h"

#include <db/Dataset.h>

#include <QPointer>
#include <QToolButton>
#include <QVector>

#include <functional>

namespace widgets {
class DbGrid;
}

class TF_DetailGrid5 : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TF_DetailGrid5(QWidget* parent = nullptr);
    ~TF_DetailGrid5() override;

    static constexpr int mrYes = 6;
    static constexpr int mrNo = 7;

    QToolButton* B_Novo = nullptr;
    QToolButton* B_Grava = nullptr;
    QToolButton* B_Sair = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* Novo1 = nullptr;
    QAction* Grava1 = nullptr;
    QAction* Sair1 = nullptr;
    // Offered to derived windows for their detail grids (setPopupMenu(grid, PopupMenu2)).
    QMenu* PopupMenu2 = nullptr;
    QAction* Adiciona1 = nullptr;
    QAction* Modifica1 = nullptr;
    QAction* Exclui1 = nullptr;

    // The query being edited.
    QPointer<kdb::Dataset> MainTable;
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
    // The control that takes the focus when the window is shown.
    QPointer<QWidget> FirstTabField;
    // Called inside the transaction before its commit: 0 on save, 1 on delete.
    std::function<void(int)> OnCommit;
    // Never called by the base.
    std::function<void(int)> OnCancel;
    QVector<TSavedObject> SavedObjects;
    int SavedObjectsCount = 0;
    bool SaveObjectsNow = false;

    // Opens the window modally for a new row of the query.
    void NovoRegistro(kdb::Dataset* MTable);
    // Opens the window modally for the query's current row.
    void AlteraRegistro(kdb::Dataset* MTable);
    // Deletes the query's current row; with Pergunta asks first, else takes Retorno
    // as the answer (mrYes goes on).
    void ExcluiRegistro(kdb::Dataset* MTable, bool Pergunta, int Retorno = mrYes);
    // Shows the query's current row with saving switched off.
    void ConsultaRegistro(kdb::Dataset* MTable);

    void Novo();
    void Altera();
    void Cancela();
    void Grava();
    // Writes the focused data-aware edit and runs its exit handler once.
    void ExecutaOnExit();

    virtual void B_NovoClick();
    virtual void B_GravaClick();
    virtual void B_SairClick();
    void Sair1Click() { B_Sair->click(); }
    void Grava1Click() { B_Grava->click(); }
    void Novo1Click() { B_Novo->click(); }

    // Title-click sort of a grid through its dataset's SQL (see TF_Consult_Form5).
    void CliqueTitulo(widgets::DbGrid* grid, int column);
    void ConectaCliqueTitulo(widgets::DbGrid* grid);

protected:
    void FormCreate();
    void FormShow() override;
    void FormActivate() override;
    void FormClose(bool& CanClose) override;
    void FormDestroy() { }

private:
    void leDireitos();
    void restauraObjetos();
    void travaControles();
    bool temLinhaNova() const;
    bool temAlteracoes() const;
    void cancelaEdicao();
};
