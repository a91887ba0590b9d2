#pragma once
// A titled group of radio buttons bound to one field: each item stands for a
// stored value (not necessarily its position). A click writes the item's value
// into the field (putting the row in edit) and then signals `clicked`.
#include <db/Dataset.h>

#include <QGroupBox>
#include <QPointer>
#include <QVariant>
#include <QVector>

class QButtonGroup;
class QRadioButton;

class DbRadioGroup : public QGroupBox {
    Q_OBJECT
public:
    struct Item {
        QString caption;
        QVariant value;
    };
    DbRadioGroup(const QString& title, const QVector<Item>& items, kdb::Dataset* dataset,
        const QString& field, QWidget* parent = nullptr, int columns = 1);

    // The index of the checked item, -1 when none (a value no item has).
    int itemIndex() const;
    // Checks an item without writing the field; -1 clears the choice.
    void setItemIndex(int index);
    QVariant value() const;
    QRadioButton* button(int index) const;
    int count() const { return int(items_.size()); }
    // Shows the current row's value again.
    void refresh();

signals:
    void clicked(int index);

private:
    QVector<Item> items_;
    QPointer<kdb::Dataset> ds_;
    QString field_;
    QButtonGroup* group_ = nullptr;
    QVector<QRadioButton*> buttons_;
    bool loading_ = false;
};
