#include "ModelRows.h"

#include <QAbstractItemModel>

namespace kreport {

bool ModelRows::has(QAbstractItemModel& model, int row)
{
    while (row >= model.rowCount() && model.canFetchMore(QModelIndex())) {
        const int before = model.rowCount();
        model.fetchMore(QModelIndex());
        if (model.rowCount() == before) // a model that promises more and gives none
            break;
    }
    return row < model.rowCount();
}

QVariant ModelRows::value(const QAbstractItemModel& model, int row, int column)
{
    // Read-only models often answer only the display role.
    const QModelIndex index = model.index(row, column);
    QVariant v = model.data(index, Qt::EditRole);
    if (!v.isValid())
        v = model.data(index, Qt::DisplayRole);
    return v;
}

} // namespace kreport
