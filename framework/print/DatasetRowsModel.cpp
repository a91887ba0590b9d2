#include "DatasetRowsModel.h"

#include <db/Dataset.h>

DatasetRowsModel::DatasetRowsModel(kdb::Dataset& dataset, QObject* parent)
    : QAbstractTableModel(parent)
    , dataset_(&dataset)
{
    auto resetAll = [this] {
        beginResetModel();
        endResetModel();
    };
    connect(&dataset, &kdb::Dataset::reset, this, resetAll);
    connect(&dataset, &kdb::Dataset::rowInserted, this, resetAll);
    connect(&dataset, &kdb::Dataset::rowRemoved, this, resetAll);
    connect(&dataset, &kdb::Dataset::rowChanged, this,
        [this](int row) { emit dataChanged(index(row, 0), index(row, columnCount() - 1)); });
}

int DatasetRowsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !dataset_ ? 0 : dataset_->rowCount();
}

int DatasetRowsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() || !dataset_ ? 0 : int(dataset_->fieldNames().size());
}

QVariant DatasetRowsModel::data(const QModelIndex& index, int role) const
{
    if (!dataset_ || !index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return dataset_->value(index.row(), index.column());
}

QVariant DatasetRowsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || !dataset_)
        return QAbstractTableModel::headerData(section, orientation, role);
    return dataset_->fieldNames().value(section);
}
