#include "FetchingModel.h"

#include <algorithm>

FetchingModel::FetchingModel(int rows, int batch)
    : total_(rows)
    , batch_(batch)
{
}

int FetchingModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : fetched_;
}

int FetchingModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant FetchingModel::data(const QModelIndex& index, int role) const
{
    // Display role only, as read-only models often have it.
    if (role != Qt::DisplayRole || !index.isValid())
        return {};
    const int n = index.row() + 1;
    return index.column() == 0 ? QVariant(n) : QVariant(n * 1.5);
}

QVariant FetchingModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    return section == 0 ? QStringLiteral("N") : QStringLiteral("VALOR");
}

bool FetchingModel::canFetchMore(const QModelIndex& parent) const
{
    return !parent.isValid() && fetched_ < total_;
}

void FetchingModel::fetchMore(const QModelIndex& parent)
{
    if (parent.isValid())
        return;
    const int next = std::min(total_, fetched_ + batch_);
    beginInsertRows(QModelIndex(), fetched_, next - 1);
    fetched_ = next;
    endInsertRows();
}
