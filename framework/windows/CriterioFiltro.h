#pragma once
// One row of a filter's criteria list (columns conector, campo, operador,
// valor1, valor2 of Q_Criterio).
#include <QString>

struct CriterioFiltro {
    QString conector; // "E" or "OU"
    QString campo; // a field name of the browse query
    QString operador; // "IGUAL", "CONTENDO", ... (TF_FiltroGlobal2)
    QString valor1;
    QString valor2;
};
