#pragma once
// A table model over a kdb::Dataset. It follows the dataset's signals (reset,
// row changes, inserts, removals); edits write through Dataset::setField, so
// the dataset's edit state and cached updates stay the one truth.
//
// Display text follows each column's display format; the edit text of a number
// has a decimal comma and of a date the form dd/mm/yyyy.
#include "DbGridColumn.h"

#include <db/Dataset.h>

#include <QAbstractTableModel>
#include <QPointer>
#include <QVector>

#include <functional>

namespace widgets {

class DatasetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit DatasetModel(kdb::Dataset* dataset, QObject* parent = nullptr);

    kdb::Dataset* dataset() const { return ds_; }

    // The columns shown; with none every field of the dataset is shown as it is.
    void setColumns(const QVector<DbGridColumn>& columns);
    const QVector<DbGridColumn>& columns() const { return cols_; }
    // The column's definition (a plain one for a dataset field when no columns are set).
    DbGridColumn column(int column) const;
    int columnOf(const QString& fieldName) const; // -1 when not shown
    QString fieldOf(int column) const;
    int datasetColumn(int column) const; // -1 when the field does not exist

    void setReadOnly(bool on) { readOnly_ = on; }
    bool isReadOnly() const { return readOnly_; }
    // Cells for which the predicate is true cannot be edited.
    void setCellReadOnly(std::function<bool(int row, const QString& field)> f)
    {
        cellReadOnly_ = std::move(f);
    }
    // Text colour of a row (ForegroundRole); an invalid QVariant keeps the default.
    void setRowForeground(std::function<QVariant(int row)> f) { rowForeground_ = std::move(f); }
    // The background of a cell (a QColor or QBrush; invalid for the grid's own).
    void setCellBackground(std::function<QVariant(int row, const QString& field)> f) { cellBackground_ = std::move(f); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The kind of a shown column, from the values the dataset holds.
    FieldKind kindOf(int column) const;

signals:
    // A cell was written by an editor of the view.
    void fieldEdited(int row, const QString& fieldName);

private:
    void attach();
    void onReset();
    void onRowChanged(int row);
    void onRowInserted(int row);
    void onRowRemoved(int row);
    QVariant editValue(const QVariant& stored, int column) const;

    QPointer<kdb::Dataset> ds_;
    QVector<DbGridColumn> cols_;
    bool readOnly_ = false;
    std::function<bool(int, const QString&)> cellReadOnly_;
    std::function<QVariant(int)> rowForeground_;
    std::function<QVariant(int, const QString&)> cellBackground_;
    int shownFields_ = 0; // field count when every field is shown
};

} // namespace widgets
