#include "DbLabel.h"

#include <i18n/WindowTranslator.h>
#include <widgets/DisplayFormat.h>

DbLabel::DbLabel(kdb::Dataset* dataset, const QString& field, QWidget* parent, const QString& displayFormat)
    : QLabel(parent)
    , field_(field)
    , format_(displayFormat)
{
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    // A field's value, never a caption to translate.
    setProperty(WindowTranslator::kDataProperty, true);
    setDataset(dataset);
}

void DbLabel::setDataset(kdb::Dataset* dataset)
{
    for (const auto& c : std::as_const(links_))
        disconnect(c);
    links_.clear();
    ds_ = dataset;
    if (ds_) {
        auto again = [this] { refresh(); };
        links_ << connect(ds_, &kdb::Dataset::reset, this, again)
               << connect(ds_, &kdb::Dataset::currentChanged, this, again)
               << connect(ds_, &kdb::Dataset::rowChanged, this, again)
               << connect(ds_, &kdb::Dataset::stateChanged, this, again);
    }
    refresh();
}

void DbLabel::refresh()
{
    if (!ds_ || !ds_->isOpen() || ds_->recNo() < 0 || !ds_->hasField(field_)) {
        setText(QString());
        return;
    }
    setText(widgets::DisplayFormat::format(ds_->field(field_).value, format_));
}
