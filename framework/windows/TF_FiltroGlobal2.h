#pragma once
// The criteria window "Filtro": a list of criteria (column, operator, one or
// two values, joined by "E" or "OU") that restricts a browse query. Filtro()
// shows it for a query and, on OK, rewrites the query's SQL after the WHERE
// marker (MontaFiltro), tests the result on QryTeste and reopens the query with
// it; a failing test leaves the query as it was.
#include "TF_Global_Form5.h"

#include <db/Dataset.h>
#include <db/Query.h>

class QLabel;

namespace widgets {
class DbGrid;
}

class TF_FiltroGlobal2 : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TF_FiltroGlobal2(QWidget* parent = nullptr);

    QToolButton* B_OK = nullptr;
    QToolButton* B_Cancela = nullptr;
    QLabel* Label_Criterio = nullptr; // "Critério de Seleção"
    QToolButton* DBNavigator1_Insere = nullptr;
    QToolButton* DBNavigator1_Exclui = nullptr;
    // The control grid: one row per criterion, eight rows visible.
    widgets::DbGrid* DBCtrlGrid1 = nullptr;

    // The criteria list (in memory only).
    kdb::Dataset Q_Criterio;
    kdb::Query QryTeste;

    // The first field's name; a new criterion without a column gets it.
    QString CampoDefault;
    // The browse query's parameter values while a filter is built.
    kdb::Params ParametersValues;
    // The last Filtro reopened the query with the criteria.
    bool OK = false;

    // Shows the window for the query and, on OK, applies the criteria to it.
    void Filtro(kdb::Dataset& MTable);

    void B_OK1Click();
    void B_Cancela1Click();
    // A new criterion: connector "E", operator "IGUAL", the default column when none.
    void Q_CriterioAfterInsert();
    // The first value cannot be typed into under "NULO"; the second only under "ENTRE".
    void DBEdit1Click();
    void DBEdit2Click();
    // "NULO" clears both values; any operator but "ENTRE" clears the second.
    void DBComboBox2Change();

private:
    QString operadorAtual() const;
};
