#pragma once
// The lookup window the module's windows call: Open shows the rows of an SQL
// text, lets the user search and choose one, and returns a column of it.
#include "TF_PesquisaBase.h"

class TF_PesquisaGlobal5 : public TF_PesquisaBase {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal5(QWidget* parent = nullptr);

    QToolButton* B_Localiza = nullptr; // disabled while the search box is empty

    // SQL: a complete SELECT, run wrapped as "SELECT * FROM (" SQL ")" with the
    // marker lines and, when OrderField is given, ORDER BY that column.
    // ResultField: the column (from 1) whose value is returned; DefaultField:
    // the search column preselected (from 1, over the result's columns);
    // DefaultOperator: the operator preselected (1 "Iniciado" ... 9 "<>").
    // Returns the ResultField-th value of the chosen row on OK, Null on cancel.
    // An error of the SQL is raised before the window shows.
    QVariant Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style,
        const QString& OrderField = {});

    void B_LocalizaClick() { Pesquisa(); }

    // "Iniciado", "Finalizado", "Contendo", "=", "<", "<=", ">", ">=", "<>".
    static const QStringList& Operadores();
};

// The global instance, created at the module's start.
extern TF_PesquisaGlobal5* F_PesquisaGlobal5;
