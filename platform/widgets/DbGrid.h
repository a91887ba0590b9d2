#pragma once
// The shared data grid over a kdb::Dataset: columns by field name with
// caption, width and display format; footers with counts and sums; the grid's
// current row and the dataset's current row follow each other; a click on a
// column title sorts the dataset in memory (Dataset::sortBy, toggling the
// direction) unless the owner takes title clicks over (titleClicked).
#include "DatasetModel.h"
#include "DbGridColumn.h"

#include <db/Dataset.h>

#include <QPointer>
#include <QTableView>

namespace widgets {

class DbGridDelegate;
class DbGridFooter;

class DbGrid : public QTableView {
    Q_OBJECT
public:
    explicit DbGrid(QWidget* parent = nullptr);

    void setDataset(kdb::Dataset* dataset);
    kdb::Dataset* dataset() const;
    DatasetModel* datasetModel() const { return model_; }

    // Columns shown; with none every field is shown under its own name.
    void setColumns(const QVector<DbGridColumn>& columns);
    int addColumn(const DbGridColumn& column);
    int addColumn(const QString& fieldName, const QString& caption = {}, int width = 0,
        const QString& displayFormat = {});
    QVector<DbGridColumn> columns() const;
    QString fieldOf(int column) const;
    int columnOf(const QString& fieldName) const; // -1 when not shown

    void setReadOnly(bool on);
    bool isReadOnly() const { return readOnly_; }

    // In-memory sorting on a title click (on by default).
    void setSortOnTitleClick(bool on) { sortOnTitle_ = on; }
    bool sortOnTitleClick() const { return sortOnTitle_; }
    int sortColumn() const { return sortColumn_; } // -1 when unsorted
    Qt::SortOrder sortOrder() const { return sortOrder_; }
    void setSortIndicator(int column, Qt::SortOrder order);
    // What a click on the column's title does.
    void clickTitle(int column);

    bool hasFooter() const;
    // The footer text under a column: its count or sum under the footer format.
    QString footerText(int column) const;

    // Writes an open cell editor's text into its field and closes it; false when none was open.
    bool postEditor();
    // Moves the current cell one column right, from the last back to the first.
    void moveToNextColumn();

signals:
    void titleClicked(int column);

protected:
    void updateGeometries() override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void applyColumnLayout();
    void followDataset(int row);
    int footerHeight() const;

    DatasetModel* model_ = nullptr;
    DbGridDelegate* delegate_ = nullptr;
    DbGridFooter* footer_ = nullptr;
    bool readOnly_ = false;
    bool sortOnTitle_ = true;
    int sortColumn_ = -1;
    Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
    bool syncing_ = false;
    QList<QMetaObject::Connection> datasetLinks_;
};

} // namespace widgets
