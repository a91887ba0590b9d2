#include "ListagemRowsModel.h"

ListagemRowsModel::ListagemRowsModel(QAbstractItemModel* source, QObject* parent)
    : QIdentityProxyModel(parent)
{
    setSourceModel(source);
}

QString ListagemRowsModel::columnName(int sourceColumn)
{
    return QStringLiteral("C%1").arg(sourceColumn);
}

QVariant ListagemRowsModel::data(const QModelIndex& index, int role) const
{
    // The report reads the edit role first; both give what the grid shows.
    if (role == Qt::EditRole || role == Qt::DisplayRole)
        return QIdentityProxyModel::data(index, Qt::DisplayRole);
    return QIdentityProxyModel::data(index, role);
}

QVariant ListagemRowsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return columnName(section);
    return QIdentityProxyModel::headerData(section, orientation, role);
}
