#include "DbGrid.h"

#include <algorithm>

#include "DbGridDelegate.h"
#include "DbGridFooter.h"
#include "DisplayFormat.h"

#include <dialogs/SlotGuard.h>

#include <QHeaderView>
#include <QScrollBar>

namespace widgets {

DbGrid::DbGrid(QWidget* parent)
    : QTableView(parent)
{
    delegate_ = new DbGridDelegate(this);
    setItemDelegate(delegate_);
    footer_ = new DbGridFooter(this);
    footer_->hide();
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked
        | QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    setAlternatingRowColors(true);
    setWordWrap(false);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &DbGrid::clickTitle);
    connect(horizontalHeader(), &QHeaderView::sectionResized, footer_, qOverload<>(&QWidget::update));
    connect(horizontalHeader(), &QHeaderView::sectionMoved, footer_, qOverload<>(&QWidget::update));
}

void DbGrid::setDataset(kdb::Dataset* dataset)
{
    const QVector<DbGridColumn> cols = model_ ? model_->columns() : QVector<DbGridColumn>();
    DatasetModel* old = model_;
    model_ = new DatasetModel(dataset, this);
    model_->setColumns(cols);
    model_->setReadOnly(readOnly_);
    setModel(model_);
    delete old;
    sortColumn_ = -1;
    horizontalHeader()->setSortIndicatorShown(false);
    connect(model_, &QAbstractItemModel::modelReset, this, [this] {
        applyColumnLayout();
        footer_->update();
    });
    connect(model_, &QAbstractItemModel::dataChanged, footer_, qOverload<>(&QWidget::update));
    connect(model_, &QAbstractItemModel::rowsInserted, footer_, qOverload<>(&QWidget::update));
    connect(model_, &QAbstractItemModel::rowsRemoved, footer_, qOverload<>(&QWidget::update));
    for (const QMetaObject::Connection& c : datasetLinks_)
        disconnect(c);
    datasetLinks_.clear();
    if (dataset) {
        datasetLinks_ << connect(dataset, &kdb::Dataset::currentChanged, this, &DbGrid::followDataset);
        // A reset (open, sort) is signalled before the current row: reselect after both.
        datasetLinks_ << connect(dataset, &kdb::Dataset::reset, this,
            [this] { followDataset(model_->dataset() ? model_->dataset()->recNo() : -1); });
    }
    applyColumnLayout();
    if (dataset)
        followDataset(dataset->recNo());
}

kdb::Dataset* DbGrid::dataset() const
{
    return model_ ? model_->dataset() : nullptr;
}

void DbGrid::setColumns(const QVector<DbGridColumn>& columns)
{
    if (!model_)
        setDataset(nullptr);
    model_->setColumns(columns);
    applyColumnLayout();
    updateGeometries();
}

int DbGrid::addColumn(const DbGridColumn& column)
{
    QVector<DbGridColumn> cols = this->columns();
    cols << column;
    setColumns(cols);
    return int(cols.size()) - 1;
}

int DbGrid::addColumn(
    const QString& fieldName, const QString& caption, int width, const QString& displayFormat)
{
    return addColumn(DbGridColumn::field(fieldName, caption, width, displayFormat));
}

QVector<DbGridColumn> DbGrid::columns() const
{
    return model_ ? model_->columns() : QVector<DbGridColumn>();
}

QString DbGrid::fieldOf(int column) const
{
    return model_ ? model_->fieldOf(column) : QString();
}

int DbGrid::columnOf(const QString& fieldName) const
{
    return model_ ? model_->columnOf(fieldName) : -1;
}

void DbGrid::applyColumnLayout()
{
    if (!model_)
        return;
    const QVector<DbGridColumn>& cols = model_->columns();
    for (int i = 0; i < cols.size(); ++i) {
        // A column is never narrower than its caption needs (translated
        // captions and other fonts included).
        if (cols[i].width > 0)
            setColumnWidth(i, std::max(cols[i].width, horizontalHeader()->sectionSizeHint(i)));
        setColumnHidden(i, !cols[i].visible);
    }
    if (sortColumn_ >= 0)
        horizontalHeader()->setSortIndicator(sortColumn_, sortOrder_);
}

void DbGrid::setReadOnly(bool on)
{
    readOnly_ = on;
    if (model_)
        model_->setReadOnly(on);
    if (on)
        postEditor();
    setEditTriggers(on ? QAbstractItemView::NoEditTriggers
                       : QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked
                | QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
}

void DbGrid::setSortIndicator(int column, Qt::SortOrder order)
{
    sortColumn_ = column;
    sortOrder_ = order;
    horizontalHeader()->setSortIndicatorShown(column >= 0);
    if (column >= 0)
        horizontalHeader()->setSortIndicator(column, order);
}

void DbGrid::clickTitle(int column)
{
    emit titleClicked(column);
    if (!sortOnTitle_ || !model_ || !model_->dataset())
        return;
    const int dc = model_->datasetColumn(column);
    if (dc < 0)
        return;
    const Qt::SortOrder order = (sortColumn_ == column && sortOrder_ == Qt::AscendingOrder)
        ? Qt::DescendingOrder
        : Qt::AscendingOrder;
    dialogs::guarded([&] {
        postEditor();
        model_->dataset()->sortBy(dc, order);
        setSortIndicator(column, order);
    });
}

bool DbGrid::hasFooter() const
{
    const QVector<DbGridColumn> cols = columns();
    return std::any_of(cols.begin(), cols.end(),
        [](const DbGridColumn& c) { return c.footer != DbGridColumn::Footer::None; });
}

QString DbGrid::footerText(int column) const
{
    if (!model_ || column < 0 || column >= model_->columns().size())
        return {};
    const DbGridColumn c = model_->columns()[column];
    const kdb::Dataset* ds = model_->dataset();
    if (c.footer == DbGridColumn::Footer::None || !ds)
        return {};
    const int dc = model_->datasetColumn(column);
    if (c.footer == DbGridColumn::Footer::Count) {
        const double n = ds->rowCount();
        return c.footerFormat.isEmpty() ? QString::number(ds->rowCount())
                                        : DisplayFormat::formatNumber(n, c.footerFormat);
    }
    double sum = 0;
    for (int r = 0; r < ds->rowCount(); ++r) {
        const QVariant v = ds->value(r, dc);
        if (!v.isNull())
            sum += v.toDouble();
    }
    const QString fmt = c.footerFormat.isEmpty() ? c.displayFormat : c.footerFormat;
    return fmt.isEmpty() ? DisplayFormat::format(sum) : DisplayFormat::formatNumber(sum, fmt);
}

int DbGrid::footerHeight() const
{
    return hasFooter() ? fontMetrics().height() + 8 : 0;
}

// The footer lies over the bottom of the viewport (QTableView owns the
// viewport margins and resets them on every layout); the vertical range grows
// by the footer's height so that the last row can still be scrolled above it.
void DbGrid::updateGeometries()
{
    QTableView::updateGeometries();
    const int fh = footerHeight();
    if (fh <= 0) {
        footer_->hide();
        return;
    }
    const QRect vp = viewport()->geometry();
    footer_->setGeometry(vp.left(), vp.bottom() + 1 - fh, vp.width(), fh);
    footer_->show();
    footer_->raise();
    footer_->update();
    const int conteudo = verticalHeader()->length();
    verticalScrollBar()->setRange(0, std::max(0, conteudo - (vp.height() - fh)));
    verticalScrollBar()->setPageStep(std::max(1, vp.height() - fh));
}

void DbGrid::scrollContentsBy(int dx, int dy)
{
    QTableView::scrollContentsBy(dx, dy);
    if (dx)
        footer_->update();
}

bool DbGrid::postEditor()
{
    QWidget* editor = delegate_->openEditor();
    if (!editor)
        return false;
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
    return true;
}

void DbGrid::moveToNextColumn()
{
    if (!model_ || model_->columnCount() == 0)
        return;
    QModelIndex cur = currentIndex();
    const int row = cur.isValid() ? cur.row() : 0;
    int col = cur.isValid() ? cur.column() : -1;
    const int n = model_->columnCount();
    for (int step = 0; step < n; ++step) {
        col = (col + 1) % n;
        if (!isColumnHidden(col))
            break;
    }
    setCurrentIndex(model_->index(row, col));
}

void DbGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    if (syncing_ || !model_ || !model_->dataset() || !current.isValid())
        return;
    kdb::Dataset* ds = model_->dataset();
    if (current.row() == ds->recNo())
        return;
    dialogs::guarded([&] { ds->moveTo(current.row()); });
    if (ds->recNo() != current.row())
        followDataset(ds->recNo());
}

void DbGrid::followDataset(int row)
{
    if (syncing_ || !model_)
        return;
    syncing_ = true;
    if (row < 0 || row >= model_->rowCount()) {
        if (selectionModel())
            selectionModel()->clearCurrentIndex();
    } else {
        const QModelIndex cur = currentIndex();
        int col = cur.isValid() ? cur.column() : 0;
        while (col < model_->columnCount() - 1 && isColumnHidden(col))
            ++col;
        if (!cur.isValid() || cur.row() != row) {
            setCurrentIndex(model_->index(row, col));
            scrollTo(model_->index(row, col));
        }
    }
    syncing_ = false;
}

} // namespace widgets
