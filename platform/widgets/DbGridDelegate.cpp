#include "DbGridDelegate.h"

#include "DatasetModel.h"
#include "DbGrid.h"

#include <QComboBox>
#include <QLineEdit>

namespace widgets {

DbGridDelegate::DbGridDelegate(DbGrid* grid)
    : QStyledItemDelegate(grid)
    , grid_(grid)
{
}

QWidget* DbGridDelegate::createEditor(
    QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const DbGridColumn c = grid_->datasetModel()->column(index.column());
    QWidget* w = nullptr;
    if (!c.pickList.isEmpty()) {
        auto* combo = new QComboBox(parent);
        combo->addItems(c.pickList);
        combo->setEditable(false);
        // A choice is written at once, as a drop-down list column does.
        connect(combo, &QComboBox::activated, this,
            [this, combo] { emit const_cast<DbGridDelegate*>(this)->commitData(combo); });
        w = combo;
    } else {
        auto* edit = new QLineEdit(parent);
        edit->setFrame(false);
        if (c.maxLength > 0)
            edit->setMaxLength(c.maxLength);
        w = edit;
    }
    (void)option;
    editor_ = w;
    return w;
}

void DbGridDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    const QString text = index.data(Qt::EditRole).toString();
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        const int i = combo->findText(text);
        combo->setCurrentIndex(i);
        return;
    }
    if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
        edit->setText(text);
        return;
    }
    QStyledItemDelegate::setEditorData(editor, index);
}

void DbGridDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    QString text;
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        if (combo->currentIndex() < 0)
            return;
        text = combo->currentText();
    } else if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
        text = edit->text();
    } else {
        QStyledItemDelegate::setModelData(editor, model, index);
        return;
    }
    if (text == index.data(Qt::EditRole).toString())
        return;
    model->setData(index, text, Qt::EditRole);
}

void DbGridDelegate::destroyEditor(QWidget* editor, const QModelIndex& index) const
{
    if (editor_ == editor)
        editor_.clear();
    QStyledItemDelegate::destroyEditor(editor, index);
}

} // namespace widgets
