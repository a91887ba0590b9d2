#pragma once
// A dataset: the rows of a query held in memory for grids and editing, with a
// current row, fields by name and cached updates applied through update SQL.
//
// Update SQL binds ":COL" to a row's new value and ":OLD_COL" to the value the
// row had when it was read (or last committed).
#include "Connection.h"
#include "Value.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <functional>

namespace kdb {

struct UpdateSql {
    QString modifySql;
    QString insertSql;
    QString deleteSql;
};

class Dataset : public QObject {
    Q_OBJECT
public:
    enum class State { Inactive, Browse, Edit, Insert };
    enum class RowStatus { Unchanged, Modified, Inserted };

    explicit Dataset(Connection& connection, const QString& sql = {}, QObject* parent = nullptr);
    ~Dataset() override;

    Connection& connection() const { return *conn_; }
    void setSql(const QString& sql) { sql_ = sql; }
    const QString& sql() const { return sql_; }
    void setParam(const QString& name, const QVariant& value);
    QVariant param(const QString& name) const { return params_.value(name.toUpper()); }
    const Params& params() const { return params_; }

    // Reads every row; the first row becomes current. Pending changes are lost.
    void open();
    void close();
    // Reopens and stands again on the row whose keyField equals the current one.
    void refresh(const QString& keyField = {});
    bool isOpen() const { return state_ != State::Inactive; }
    State state() const { return state_; }

    int rowCount() const { return int(rows_.size()); }
    bool isEmpty() const { return rows_.isEmpty(); }
    int recNo() const { return current_; } // -1 when empty
    bool eof() const { return current_ < 0 || eofFlag_; }
    void first();
    void next();
    void prior();
    void last();
    void moveTo(int row);
    // Finds the first row whose field equals value; moves there and returns true.
    bool locate(const QString& fieldName, const QVariant& value);

    const QStringList& fieldNames() const { return fields_; }
    int fieldIndex(const QString& name) const;
    bool hasField(const QString& name) const { return fieldIndex(name) >= 0; }
    // Adds a column that the query does not give (a calculated or lookup field).
    void addField(const QString& name);
    Field field(const QString& name) const;
    Field operator[](const QString& name) const { return field(name); }
    QVariant value(int row, int col) const;
    // The value of the current row's column when editing began.
    QVariant oldValue(const QString& name) const;
    RowStatus rowStatus(int row) const;

    void edit();
    void insert();
    void append();
    // Sets a column of the current row; puts the row in edit when browsing.
    void setField(const QString& name, const QVariant& value);
    void setValue(int row, int col, const QVariant& value);
    void post();
    void cancel();
    void deleteRow();

    void setUpdateSql(const UpdateSql& u) { update_ = u; }
    const UpdateSql& updateSql() const { return update_; }
    void setCachedUpdates(bool on) { cached_ = on; }
    bool cachedUpdates() const { return cached_; }
    bool updatesPending() const;
    // Runs the update SQL for every changed, inserted and deleted row. Throws DbError
    // and keeps the cache as it was when a statement fails.
    void applyUpdates();
    // The applied changes become the rows' original values.
    void commitUpdates();
    // Drops every pending change.
    void cancelUpdates();

    // Sorts the rows in memory by a column (grid column titles).
    void sortBy(int col, Qt::SortOrder order);

    // Events in the order the windows need them.
    std::function<void(Dataset&)> beforeOpen, afterOpen, beforePost, afterPost, beforeInsert, onNewRecord,
        beforeDelete, afterScroll, beforeEdit;

signals:
    void reset();
    void rowChanged(int row);
    void rowInserted(int row);
    void rowRemoved(int row);
    void currentChanged(int row);
    void stateChanged();

private:
    void newRecord();
    struct Row {
        QVariantList values;
        QVariantList original;
        RowStatus status = RowStatus::Unchanged;
    };
    void checkBrowse(const char* op);
    void setState(State s);
    void setCurrent(int row);
    void runUpdate(const QString& sql, const Row& row);
    void applyRowDirect(int row);

    Connection* conn_;
    QString sql_;
    Params params_;
    QStringList fields_;
    QStringList addedFields_;
    QVector<Row> rows_;
    QVector<Row> deleted_;
    UpdateSql update_;
    bool cached_ = true;
    State state_ = State::Inactive;
    int current_ = -1;
    bool eofFlag_ = false;
    QVariantList editCopy_;
};

} // namespace kdb
