#include "Dataset.h"

#include "Query.h"

#include <algorithm>
#include <utility>

namespace kdb {

Dataset::Dataset(Connection& connection, const QString& sql, QObject* parent)
    : QObject(parent)
    , conn_(&connection)
    , sql_(sql)
{
}

Dataset::~Dataset() = default;

void Dataset::setParam(const QString& name, const QVariant& value)
{
    QString key = name.toUpper();
    if (key.startsWith(u':'))
        key.remove(0, 1);
    params_.insert(key, value);
}

void Dataset::open()
{
    if (beforeOpen)
        beforeOpen(*this);
    Query q(*conn_, sql_);
    q.setParams(params_);
    q.open();
    // Calculated fields stay; the columns of an earlier SQL text do not.
    fields_ = q.fieldNames();
    for (const QString& f : std::as_const(addedFields_))
        if (fieldIndex(f) < 0)
            fields_ << f;
    const int queryCols = q.fieldCount();
    rows_.clear();
    deleted_.clear();
    for (; !q.eof(); q.next()) {
        Row r;
        r.values.reserve(fields_.size());
        for (int i = 0; i < queryCols; ++i)
            r.values << q.value(i);
        while (r.values.size() < fields_.size())
            r.values << QVariant();
        r.original = r.values;
        rows_ << r;
    }
    state_ = State::Browse;
    current_ = rows_.isEmpty() ? -1 : 0;
    eofFlag_ = rows_.isEmpty();
    emit reset();
    emit stateChanged();
    emit currentChanged(current_);
    if (afterOpen)
        afterOpen(*this);
    if (afterScroll)
        afterScroll(*this);
}

void Dataset::close()
{
    rows_.clear();
    deleted_.clear();
    current_ = -1;
    state_ = State::Inactive;
    emit reset();
    emit stateChanged();
}

void Dataset::refresh(const QString& keyField)
{
    QVariant key;
    const int ki = keyField.isEmpty() ? -1 : fieldIndex(keyField);
    if (ki >= 0 && current_ >= 0)
        key = rows_[current_].values[ki];
    const int oldRow = current_;
    open();
    if (ki >= 0 && !key.isNull()) {
        if (!locate(keyField, key) && oldRow >= 0 && oldRow < rows_.size())
            moveTo(oldRow);
    }
}

void Dataset::setCurrent(int row)
{
    if (row == current_ && !rows_.isEmpty())
        return;
    current_ = row;
    emit currentChanged(current_);
    if (afterScroll)
        afterScroll(*this);
}

void Dataset::checkBrowse(const char* op)
{
    if (state_ == State::Edit || state_ == State::Insert)
        post();
    (void)op;
}

void Dataset::first()
{
    checkBrowse("first");
    eofFlag_ = rows_.isEmpty();
    setCurrent(rows_.isEmpty() ? -1 : 0);
}

void Dataset::next()
{
    checkBrowse("next");
    if (current_ < 0)
        return;
    if (current_ + 1 >= rows_.size()) {
        eofFlag_ = true;
        return;
    }
    setCurrent(current_ + 1);
}

void Dataset::prior()
{
    checkBrowse("prior");
    eofFlag_ = false;
    if (current_ > 0)
        setCurrent(current_ - 1);
}

void Dataset::last()
{
    checkBrowse("last");
    eofFlag_ = false;
    setCurrent(int(rows_.size()) - 1);
}

void Dataset::moveTo(int row)
{
    if (row < 0 || row >= rows_.size())
        return;
    checkBrowse("moveTo");
    eofFlag_ = false;
    setCurrent(row);
}

bool Dataset::locate(const QString& fieldName, const QVariant& value)
{
    const int c = fieldIndex(fieldName);
    if (c < 0)
        return false;
    for (int r = 0; r < rows_.size(); ++r) {
        const QVariant& v = rows_[r].values[c];
        if (v == value || (!v.isNull() && !value.isNull() && v.toString() == value.toString())) {
            moveTo(r);
            return true;
        }
    }
    return false;
}

int Dataset::fieldIndex(const QString& name) const
{
    for (int i = 0; i < fields_.size(); ++i)
        if (fields_[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

void Dataset::addField(const QString& name)
{
    if (fieldIndex(name) >= 0)
        return;
    addedFields_ << name;
    fields_ << name;
    for (Row& r : rows_) {
        r.values << QVariant();
        r.original << QVariant();
    }
}

Field Dataset::field(const QString& name) const
{
    const int c = fieldIndex(name);
    if (c < 0)
        throw DbError(QStringLiteral("Campo não encontrado: ") + name, sql_);
    if (current_ < 0)
        return Field{};
    return Field{rows_[current_].values[c]};
}

QVariant Dataset::value(int row, int col) const
{
    if (row < 0 || row >= rows_.size() || col < 0 || col >= fields_.size())
        return {};
    return rows_[row].values[col];
}

QVariant Dataset::oldValue(const QString& name) const
{
    const int c = fieldIndex(name);
    if (c < 0 || current_ < 0)
        return {};
    if ((state_ == State::Edit || state_ == State::Insert) && c < editCopy_.size())
        return editCopy_[c];
    return rows_[current_].values[c];
}

Dataset::RowStatus Dataset::rowStatus(int row) const
{
    return rows_.value(row).status;
}

void Dataset::setState(State s)
{
    if (s == state_)
        return;
    state_ = s;
    emit stateChanged();
}

void Dataset::edit()
{
    if (state_ == State::Inactive)
        throw DbError(QStringLiteral("Dataset fechado."), sql_);
    if (state_ == State::Edit || state_ == State::Insert)
        return;
    if (current_ < 0) {
        insert();
        return;
    }
    if (beforeEdit)
        beforeEdit(*this);
    editCopy_ = rows_[current_].values;
    setState(State::Edit);
}

void Dataset::insert()
{
    if (state_ == State::Inactive)
        throw DbError(QStringLiteral("Dataset fechado."), sql_);
    checkBrowse("insert");
    if (beforeInsert)
        beforeInsert(*this);
    Row r;
    for (int i = 0; i < fields_.size(); ++i)
        r.values << QVariant();
    r.original = r.values;
    r.status = RowStatus::Inserted;
    const int at = current_ < 0 ? 0 : current_;
    rows_.insert(at, r);
    editCopy_ = r.values;
    emit rowInserted(at);
    eofFlag_ = false;
    current_ = at;
    setState(State::Insert);
    emit currentChanged(current_);
    newRecord();
}

void Dataset::append()
{
    if (state_ == State::Inactive)
        throw DbError(QStringLiteral("Dataset fechado."), sql_);
    checkBrowse("append");
    current_ = int(rows_.size()) - 1;
    if (beforeInsert)
        beforeInsert(*this);
    Row r;
    for (int i = 0; i < fields_.size(); ++i)
        r.values << QVariant();
    r.original = r.values;
    r.status = RowStatus::Inserted;
    rows_ << r;
    const int at = int(rows_.size()) - 1;
    editCopy_ = r.values;
    emit rowInserted(at);
    eofFlag_ = false;
    current_ = at;
    setState(State::Insert);
    emit currentChanged(current_);
    newRecord();
}

// A refusal while the new row is filled takes the row back.
void Dataset::newRecord()
{
    if (!onNewRecord)
        return;
    try {
        onNewRecord(*this);
    } catch (...) {
        if (state_ == State::Insert)
            cancel();
        throw;
    }
}

void Dataset::setField(const QString& name, const QVariant& value)
{
    const int c = fieldIndex(name);
    if (c < 0)
        throw DbError(QStringLiteral("Campo não encontrado: ") + name, sql_);
    if (state_ == State::Browse)
        edit();
    if (current_ < 0)
        throw DbError(QStringLiteral("Nenhum registro corrente."), sql_);
    rows_[current_].values[c] = value;
    emit rowChanged(current_);
}

void Dataset::setValue(int row, int col, const QVariant& value)
{
    if (row != current_)
        moveTo(row);
    if (col < 0 || col >= fields_.size())
        return;
    setField(fields_[col], value);
}

void Dataset::post()
{
    if (state_ != State::Edit && state_ != State::Insert)
        return;
    if (beforePost)
        beforePost(*this);
    Row& r = rows_[current_];
    const RowStatus before = r.status;
    if (state_ == State::Edit && r.status == RowStatus::Unchanged && r.values != editCopy_)
        r.status = RowStatus::Modified;
    if (!cached_) {
        // A row the database refused stays in edit, as it was before post.
        try {
            applyRowDirect(current_);
        } catch (...) {
            r.status = before;
            throw;
        }
    }
    setState(State::Browse);
    editCopy_.clear();
    emit rowChanged(current_);
    if (afterPost)
        afterPost(*this);
}

void Dataset::cancel()
{
    if (state_ == State::Insert) {
        // Leave insert state before announcing the removal: a listener that
        // moves to a neighbour row must not find a row still being inserted.
        const int at = current_;
        rows_.remove(at);
        editCopy_.clear();
        current_ = rows_.isEmpty() ? -1 : std::min(at, int(rows_.size()) - 1);
        setState(State::Browse);
        emit rowRemoved(at);
        emit currentChanged(current_);
    } else if (state_ == State::Edit) {
        rows_[current_].values = editCopy_;
        setState(State::Browse);
        emit rowChanged(current_);
    }
    editCopy_.clear();
}

void Dataset::deleteRow()
{
    if (state_ == State::Insert) {
        cancel();
        return;
    }
    if (state_ == State::Edit)
        cancel();
    if (current_ < 0)
        return;
    if (beforeDelete)
        beforeDelete(*this);
    const int at = current_;
    const Row r = rows_[at];
    if (r.status != RowStatus::Inserted) {
        if (cached_)
            deleted_ << r;
        else
            runUpdate(update_.deleteSql, r); // before the row leaves: a refused delete keeps it
    }
    rows_.remove(at);
    emit rowRemoved(at);
    current_ = rows_.isEmpty() ? -1 : std::min(at, int(rows_.size()) - 1);
    emit currentChanged(current_);
}

bool Dataset::updatesPending() const
{
    if (!deleted_.isEmpty() || state_ == State::Edit || state_ == State::Insert)
        return true;
    return std::any_of(rows_.begin(), rows_.end(), [](const Row& r) { return r.status != RowStatus::Unchanged; });
}

void Dataset::runUpdate(const QString& sql, const Row& row)
{
    if (sql.trimmed().isEmpty())
        throw DbError(QStringLiteral("Comando de atualização não definido."), sql_);
    Query q(*conn_, sql);
    for (int i = 0; i < fields_.size(); ++i) {
        q.setParam(fields_[i], row.values.value(i));
        q.setParam(QStringLiteral("OLD_") + fields_[i], row.original.value(i));
    }
    // Parameters the update SQL names but the row lacks are bound as the dataset's own.
    for (auto it = params_.begin(); it != params_.end(); ++it)
        if (!q.params().contains(it.key()))
            q.setParam(it.key(), it.value());
    q.execSql();
}

void Dataset::applyRowDirect(int row)
{
    Row& r = rows_[row];
    if (r.status == RowStatus::Modified)
        runUpdate(update_.modifySql, r);
    else if (r.status == RowStatus::Inserted)
        runUpdate(update_.insertSql, r);
    r.original = r.values;
    r.status = RowStatus::Unchanged;
}

void Dataset::applyUpdates()
{
    if (state_ == State::Edit || state_ == State::Insert)
        post();
    for (const Row& r : deleted_)
        runUpdate(update_.deleteSql, r);
    for (const Row& r : rows_) {
        if (r.status == RowStatus::Modified)
            runUpdate(update_.modifySql, r);
        else if (r.status == RowStatus::Inserted)
            runUpdate(update_.insertSql, r);
    }
}

void Dataset::commitUpdates()
{
    deleted_.clear();
    for (Row& r : rows_) {
        r.original = r.values;
        r.status = RowStatus::Unchanged;
    }
}

void Dataset::cancelUpdates()
{
    if (state_ == State::Edit || state_ == State::Insert)
        cancel();
    QVector<Row> kept;
    for (Row& r : rows_) {
        if (r.status == RowStatus::Inserted)
            continue;
        r.values = r.original;
        r.status = RowStatus::Unchanged;
        kept << r;
    }
    for (Row& r : deleted_)
        kept << r;
    deleted_.clear();
    rows_ = kept;
    current_ = rows_.isEmpty() ? -1 : std::min(std::max(current_, 0), int(rows_.size()) - 1);
    emit reset();
    emit currentChanged(current_);
}

void Dataset::sortBy(int col, Qt::SortOrder order)
{
    if (col < 0 || col >= fields_.size())
        return;
    checkBrowse("sort");
    auto less = [col](const Row& a, const Row& b) {
        const QVariant& x = a.values[col];
        const QVariant& y = b.values[col];
        if (x.isNull() != y.isNull())
            return x.isNull();
        return QVariant::compare(x, y) == QPartialOrdering::Less;
    };
    if (order == Qt::AscendingOrder)
        std::stable_sort(rows_.begin(), rows_.end(), less);
    else
        std::stable_sort(rows_.begin(), rows_.end(), [&](const Row& a, const Row& b) { return less(b, a); });
    emit reset();
    if (!rows_.isEmpty())
        current_ = std::min(std::max(current_, 0), int(rows_.size()) - 1);
    emit currentChanged(current_);
}

} // namespace kdb
