#pragma once
// A table that hands its rows over in batches through fetchMore, as a streaming dataset does:
// rowCount() grows only as rows are fetched. Columns "N" (int) and "VALOR" (double N * 1.5).
#include <QAbstractTableModel>

class FetchingModel : public QAbstractTableModel {
public:
    FetchingModel(int rows, int batch);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

private:
    int total_;
    int batch_;
    int fetched_ = 0;
};
