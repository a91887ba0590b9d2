#pragma once
// Editors of a DbGrid's cells: a line edit (with the column's length limit) or,
// for a column with a pick list, a drop-down list. It keeps the open editor so
// the grid can post it on demand.
#include <QPointer>
#include <QStyledItemDelegate>

namespace widgets {

class DbGrid;

class DbGridDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit DbGridDelegate(DbGrid* grid);

    QWidget* createEditor(
        QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override;

    QWidget* openEditor() const { return editor_; }

private:
    DbGrid* grid_;
    mutable QPointer<QWidget> editor_;
};

} // namespace widgets
