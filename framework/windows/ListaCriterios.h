#pragma once
// The in-memory criteria list of the filter windows (Q_Criterio,
// Q_Criterio_Filtro2): a dataset over a query that returns no row, with the
// columns conector (2), campo (30), operador (15), valor1 (40) and valor2 (40).
// It is never written to the database.
#include "CriterioFiltro.h"

#include <db/Dataset.h>

#include <QVector>

class ListaCriterios {
public:
    static constexpr int TamanhoConector = 2;
    static constexpr int TamanhoCampo = 30;
    static constexpr int TamanhoOperador = 15;
    static constexpr int TamanhoValor = 40;

    // The SQL that gives the list its columns.
    static QString sql();
    // Prepares a dataset as a criteria list (closed).
    static void prepara(kdb::Dataset& lista);
    // Closes and opens the target, then appends a copy of every source row, column by position.
    static void copia(kdb::Dataset& origem, kdb::Dataset& destino);
    static QVector<CriterioFiltro> le(const kdb::Dataset& lista);
};
