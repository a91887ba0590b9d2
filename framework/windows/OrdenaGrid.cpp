#include "OrdenaGrid.h"

#include "CursorEspera.h"

#include <widgets/DbGrid.h>

void OrdenaGrid::porTitulo(
    widgets::DbGrid* grid, int column, ClausulasSql::RegraWhere regra, const QString& direcao)
{
    if (!grid || !grid->dataset())
        return;
    const QString campo = grid->fieldOf(column);
    if (campo.isEmpty())
        return;
    CursorEspera espera;
    kdb::Dataset* ds = grid->dataset();
    grid->postEditor();
    ds->setSql(ClausulasSql::ordenaPorTitulo(ds->sql(), campo, regra, direcao));
    ds->open();
    grid->setSortIndicator(
        column, direcao == QLatin1String("DESC") ? Qt::DescendingOrder : Qt::AscendingOrder);
}
