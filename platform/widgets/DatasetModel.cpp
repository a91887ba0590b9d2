#include "DatasetModel.h"

#include "AmountText.h"
#include "DisplayFormat.h"

#include <db/Value.h>
#include <dialogs/SlotGuard.h>
#include <i18n/TextCatalog.h>
#include <textfile/NumberFormat.h>

namespace widgets {

DatasetModel::DatasetModel(kdb::Dataset* dataset, QObject* parent)
    : QAbstractTableModel(parent)
    , ds_(dataset)
{
    attach();
}

void DatasetModel::attach()
{
    if (!ds_)
        return;
    shownFields_ = int(ds_->fieldNames().size());
    connect(ds_, &kdb::Dataset::reset, this, &DatasetModel::onReset);
    connect(ds_, &kdb::Dataset::rowChanged, this, &DatasetModel::onRowChanged);
    connect(ds_, &kdb::Dataset::rowInserted, this, &DatasetModel::onRowInserted);
    connect(ds_, &kdb::Dataset::rowRemoved, this, &DatasetModel::onRowRemoved);
}

void DatasetModel::setColumns(const QVector<DbGridColumn>& columns)
{
    beginResetModel();
    cols_ = columns;
    endResetModel();
}

DbGridColumn DatasetModel::column(int column) const
{
    if (!cols_.isEmpty())
        return cols_.value(column);
    DbGridColumn c;
    if (ds_)
        c.fieldName = ds_->fieldNames().value(column);
    return c;
}

int DatasetModel::columnOf(const QString& fieldName) const
{
    const int n = columnCount();
    for (int i = 0; i < n; ++i)
        if (fieldOf(i).compare(fieldName, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QString DatasetModel::fieldOf(int column) const
{
    if (!cols_.isEmpty())
        return cols_.value(column).fieldName;
    return ds_ ? ds_->fieldNames().value(column) : QString();
}

int DatasetModel::datasetColumn(int column) const
{
    return ds_ ? ds_->fieldIndex(fieldOf(column)) : -1;
}

int DatasetModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid() || !ds_)
        return 0;
    return ds_->rowCount();
}

int DatasetModel::columnCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    return cols_.isEmpty() ? shownFields_ : int(cols_.size());
}

namespace {

// "#,##0.00", ",0.000", "0": a number's display format (a date's has letters).
bool numberFormat(const QString& fmt)
{
    if (fmt.isEmpty())
        return false;
    for (QChar ch : fmt)
        if (ch.isLetter())
            return false;
    return fmt.contains(u'0') || fmt.contains(u'#');
}

} // namespace

FieldKind DatasetModel::kindOf(int column) const
{
    const int dc = datasetColumn(column);
    if (!ds_ || dc < 0)
        return FieldKind::Text;
    return FieldKinds::infer(*ds_, dc);
}

QVariant DatasetModel::editValue(const QVariant& stored, int column) const
{
    if (stored.isNull())
        return QString();
    if (DisplayFormat::isIsoDate(stored))
        return DisplayFormat::format(stored);
    if (stored.typeId() == QMetaType::Double)
        return AmountText::localize(textfile::formatUnformatted(stored.toDouble()), AmountFormat::current());
    (void)column;
    return stored.toString();
}

QVariant DatasetModel::data(const QModelIndex& index, int role) const
{
    if (!ds_ || !index.isValid())
        return {};
    const int dc = datasetColumn(index.column());
    if (dc < 0)
        return {};
    const QVariant v = ds_->value(index.row(), dc);
    const DbGridColumn c = column(index.column());
    switch (role) {
    case Qt::DisplayRole:
        if (c.checkBox)
            return {};
        return DisplayFormat::format(v, c.displayFormat);
    case Qt::EditRole:
        return editValue(v, index.column());
    case Qt::CheckStateRole:
        if (!c.checkBox)
            return {};
        return v.toString() == c.checkedValue.toString() ? Qt::Checked : Qt::Unchecked;
    case Qt::TextAlignmentRole:
        if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::LongLong
            || v.typeId() == QMetaType::Int)
            return QVariant(Qt::AlignRight | Qt::AlignVCenter);
        return QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::ForegroundRole:
        return rowForeground_ ? rowForeground_(index.row()) : QVariant();
    case Qt::BackgroundRole:
        return cellBackground_ ? cellBackground_(index.row(), c.fieldName) : QVariant();
    default:
        return {};
    }
}

bool DatasetModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!ds_ || !index.isValid() || !(flags(index) & (Qt::ItemIsEditable | Qt::ItemIsUserCheckable)))
        return false;
    const int dc = datasetColumn(index.column());
    if (dc < 0)
        return false;
    const DbGridColumn c = column(index.column());
    const QString field = ds_->fieldNames().value(dc);
    QVariant stored;
    if (role == Qt::CheckStateRole && c.checkBox) {
        stored = value.toInt() == Qt::Checked ? c.checkedValue : c.uncheckedValue;
    } else if (role == Qt::EditRole) {
        const QVariant old = ds_->value(index.row(), dc);
        const QString text = value.toString();
        FieldKind kind = old.isNull()              ? kindOf(index.column())
            : DisplayFormat::isIsoDate(old)        ? FieldKind::Date
            : (old.typeId() == QMetaType::QString) ? FieldKind::Text
                                                   : FieldKind::Number;
        // An empty cell of a column shown as a number (a new row's) takes a number too.
        if (old.isNull() && kind == FieldKind::Text && numberFormat(c.displayFormat))
            kind = FieldKind::Number;
        if (text.trimmed().isEmpty() && kind != FieldKind::Text) {
            stored = QVariant();
        } else if (kind == FieldKind::Number && value.typeId() == QMetaType::QString) {
            const AmountRules regras = c.amount;
            const AmountText::Parsed p = AmountText::parse(text, regras);
            if (!p.ok()) {
                // The cell keeps its value; the message names the column.
                dialogs::guarded([&] {
                    AmountText::refuse(nullptr, c.caption.isEmpty() ? field : c.caption, text, p.status, regras);
                });
                return false;
            }
            const double d = p.value;
            stored = (d == double(qint64(d)) && old.typeId() != QMetaType::Double) ? QVariant(qint64(d))
                                                                                   : QVariant(d);
        } else if (kind == FieldKind::Date && value.typeId() == QMetaType::QString) {
            const QDate d = DisplayFormat::parseDate(text);
            if (!d.isValid())
                return false;
            stored = kdb::isoDate(d);
        } else if (value.typeId() == QMetaType::QDate) {
            stored = kdb::isoDate(value.toDate());
        } else {
            stored = value;
        }
    } else {
        return false;
    }
    // Called from the view's editors: errors (a refused post while moving) go to the guard.
    bool written = false;
    dialogs::guarded([&] {
        if (ds_->recNo() != index.row())
            ds_->moveTo(index.row());
        ds_->setField(field, stored);
        written = true;
    });
    if (written)
        emit fieldEdited(index.row(), field);
    return written;
}

Qt::ItemFlags DatasetModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const DbGridColumn c = column(index.column());
    const bool locked
        = readOnly_ || c.readOnly || (cellReadOnly_ && cellReadOnly_(index.row(), fieldOf(index.column())));
    if (locked)
        return f;
    if (c.checkBox)
        return f | Qt::ItemIsUserCheckable;
    return f | Qt::ItemIsEditable;
}

QVariant DatasetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Vertical || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    const DbGridColumn c = column(section);
    return c.caption.isEmpty() ? c.fieldName : TextCatalog::tr(c.caption);
}

// The dataset has already changed when it signals; the views only need the
// begin/end pairs to drop and refetch what they show.
void DatasetModel::onReset()
{
    beginResetModel();
    shownFields_ = ds_ ? int(ds_->fieldNames().size()) : 0;
    endResetModel();
}

void DatasetModel::onRowChanged(int row)
{
    if (row < 0)
        return;
    emit dataChanged(index(row, 0), index(row, std::max(0, columnCount() - 1)));
}

void DatasetModel::onRowInserted(int row)
{
    beginInsertRows({}, row, row);
    endInsertRows();
}

void DatasetModel::onRowRemoved(int row)
{
    beginRemoveRows({}, row, row);
    endRemoveRows();
}

} // namespace widgets
