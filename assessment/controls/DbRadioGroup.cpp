#include "DbRadioGroup.h"

#include <dialogs/SlotGuard.h>

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

namespace {

bool sameValue(const QVariant& a, const QVariant& b)
{
    if (a.isNull() || b.isNull())
        return false;
    bool okA = false;
    bool okB = false;
    const double da = a.toDouble(&okA);
    const double db = b.toDouble(&okB);
    if (okA && okB)
        return da == db;
    return a.toString() == b.toString();
}

} // namespace

DbRadioGroup::DbRadioGroup(const QString& title, const QVector<Item>& items, kdb::Dataset* dataset,
    const QString& field, QWidget* parent, int columns)
    : QGroupBox(title, parent)
    , items_(items)
    , ds_(dataset)
    , field_(field)
    , group_(new QButtonGroup(this))
{
    group_->setExclusive(true);
    auto* layout = new QGridLayout(this);
    for (int i = 0; i < items_.size(); ++i) {
        auto* b = new QRadioButton(items_[i].caption, this);
        buttons_ << b;
        group_->addButton(b, i);
        layout->addWidget(b, i / columns, i % columns);
    }
    dialogs::connectGuarded(group_, &QButtonGroup::idClicked, this, [this](int id) {
        if (loading_)
            return;
        if (ds_ && ds_->isOpen() && ds_->recNo() >= 0
            && !sameValue(ds_->field(field_).value, items_[id].value))
            ds_->setField(field_, items_[id].value);
        emit clicked(id);
    });
    if (ds_) {
        auto again = [this] { refresh(); };
        connect(ds_, &kdb::Dataset::reset, this, again);
        connect(ds_, &kdb::Dataset::currentChanged, this, again);
        connect(ds_, &kdb::Dataset::rowChanged, this, again);
    }
    refresh();
}

int DbRadioGroup::itemIndex() const
{
    return group_->checkedId();
}

void DbRadioGroup::setItemIndex(int index)
{
    loading_ = true;
    if (index < 0 || index >= buttons_.size()) {
        // An exclusive group keeps one button checked unless exclusivity is lifted.
        group_->setExclusive(false);
        for (QRadioButton* b : std::as_const(buttons_))
            b->setChecked(false);
        group_->setExclusive(true);
    } else {
        buttons_[index]->setChecked(true);
    }
    loading_ = false;
}

QVariant DbRadioGroup::value() const
{
    const int i = itemIndex();
    return i < 0 ? QVariant() : items_[i].value;
}

QRadioButton* DbRadioGroup::button(int index) const
{
    return buttons_.value(index);
}

void DbRadioGroup::refresh()
{
    int found = -1;
    if (ds_ && ds_->isOpen() && ds_->recNo() >= 0 && ds_->hasField(field_)) {
        const QVariant v = ds_->field(field_).value;
        for (int i = 0; i < items_.size(); ++i)
            if (sameValue(v, items_[i].value))
                found = i;
    }
    if (found != itemIndex())
        setItemIndex(found);
}
