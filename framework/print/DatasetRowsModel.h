#pragma once
// The rows of a kdb::Dataset as a read-only table model for the report
// layer: headers are the field names, cells the stored values (numbers as
// numbers, dates as the ISO text the database holds, Null as an invalid
// QVariant), so exports and reports see the data, not a grid's formatting.
// The dataset must outlive the model; rows it gains or loses later reset it.
#include <QAbstractTableModel>
#include <QPointer>

namespace kdb {
class Dataset;
}

class DatasetRowsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit DatasetRowsModel(kdb::Dataset& dataset, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QPointer<kdb::Dataset> dataset_;
};
