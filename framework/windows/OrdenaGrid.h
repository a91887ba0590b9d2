#pragma once
// The title-click sort of the base windows: the grid's dataset gets the SQL of
// ClausulasSql::ordenaPorTitulo for the clicked column and is opened again,
// under the hourglass. Errors of the open reach the caller.
#include "ClausulasSql.h"

namespace widgets {
class DbGrid;
}

class OrdenaGrid {
public:
    // direcao empty: plain ORDER BY; "ASC"/"DESC" are written after the column.
    static void porTitulo(
        widgets::DbGrid* grid, int column, ClausulasSql::RegraWhere regra, const QString& direcao = {});
};
