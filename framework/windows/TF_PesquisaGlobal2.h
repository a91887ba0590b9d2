#pragma once
// The older lookup window: as TF_PesquisaGlobal5 without an initial order; the
// search button is "&Pesquisar", ROWID stays visible and searchable, and a
// search that finds one row does not choose it by itself.
#include "TF_PesquisaBase.h"

class TF_PesquisaGlobal2 : public TF_PesquisaBase {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal2(QWidget* parent = nullptr);

    QToolButton* B_Pesquisa = nullptr;

    // As TF_PesquisaGlobal5::Open without OrderField; DefaultOperator counts over
    // "Contendo", "Iniciado", "Finalizado", "=", "<", "<=", ">", ">=", "<>".
    QVariant Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style);

    void B_PesquisaClick() { Pesquisa(); }

protected:
    void FormShow() override;
};

extern TF_PesquisaGlobal2* F_PesquisaGlobal2;
