#include "FieldBinder.h"

#include "DateEditor.h"
#include "DisplayFormat.h"

#include <db/Value.h>
#include <dialogs/Dialogs.h>
#include <dialogs/SlotGuard.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <stdexcept>

namespace widgets {

namespace {

const char* const kBinderProperty = "_korva_field_binder";

bool sameValue(const QVariant& a, const QVariant& b)
{
    if (a.isNull() || b.isNull())
        return a.isNull() == b.isNull();
    return a.toString() == b.toString();
}

} // namespace

FieldBinder::FieldBinder(kdb::Dataset* dataset, QObject* parent)
    : QObject(parent)
    , ds_(dataset)
{
    if (ds_) {
        connect(ds_, &kdb::Dataset::reset, this, &FieldBinder::refresh);
        connect(ds_, &kdb::Dataset::currentChanged, this, &FieldBinder::refresh);
        connect(ds_, &kdb::Dataset::rowChanged, this, &FieldBinder::onRowChanged);
    }
}

void FieldBinder::add(QWidget* control, const Binding& b)
{
    control->setProperty(kBinderProperty, QVariant::fromValue<QObject*>(this));
    control->installEventFilter(this);
    bindings_.insert(control, b);
    connect(control, &QObject::destroyed, this, [this, control] { bindings_.remove(control); });
    show(bindings_[control]);
}

void FieldBinder::bind(QLineEdit* edit, const QString& field)
{
    Binding b;
    b.control = edit;
    b.field = field;
    b.kind = Kind::Text;
    add(edit, b);
}

void FieldBinder::bindNumber(QLineEdit* edit, const QString& field, const QString& displayFormat,
    const QString& caption, bool negative)
{
    Binding b;
    b.control = edit;
    b.field = field;
    b.kind = Kind::Number;
    b.format = displayFormat;
    b.caption = caption.isEmpty() ? field : caption;
    b.amount = { displayFormat.isEmpty() ? 9 : DisplayFormat::decimalsOf(displayFormat), negative };
    edit->setAlignment(Qt::AlignRight);
    add(edit, b);
}

void FieldBinder::bind(DateEditor* edit, const QString& field, const QString& caption)
{
    Binding b;
    b.control = edit;
    b.field = field;
    b.kind = Kind::Date;
    b.caption = caption.isEmpty() ? field : caption;
    add(edit, b);
    edit->lineEdit()->installEventFilter(this);
    // Return and a day picked in the calendar write at once; leaving writes through the event filter.
    connect(
        edit, &DateEditor::editingFinished, this, [this, edit] { dialogs::guarded([&] { commit(edit); }); });
}

void FieldBinder::bind(QPlainTextEdit* memo, const QString& field)
{
    // Tab leaves the memo for the next field, as in every other bound control;
    // Enter still breaks the line.
    memo->setTabChangesFocus(true);
    Binding b;
    b.control = memo;
    b.field = field;
    b.kind = Kind::Memo;
    add(memo, b);
}

void FieldBinder::bind(
    QCheckBox* box, const QString& field, const QVariant& checked, const QVariant& unchecked)
{
    Binding b;
    b.control = box;
    b.field = field;
    b.kind = Kind::Check;
    b.checked = checked;
    b.unchecked = unchecked;
    add(box, b);
    connect(box, &QCheckBox::clicked, this, [this, box] { dialogs::guarded([&] { commit(box); }); });
}

void FieldBinder::bind(QComboBox* combo, const QString& field)
{
    Binding b;
    b.control = combo;
    b.field = field;
    b.kind = Kind::Combo;
    add(combo, b);
    connect(combo, &QComboBox::activated, this, [this, combo] { dialogs::guarded([&] { commit(combo); }); });
}

void FieldBinder::setOnExit(QWidget* control, ExitHandler handler)
{
    auto it = bindings_.find(control);
    if (it != bindings_.end())
        it->onExit = std::move(handler);
}

FieldBinder::ExitHandler FieldBinder::onExit(QWidget* control) const
{
    return bindings_.value(control).onExit;
}

FieldBinder* FieldBinder::binderOf(const QWidget* control)
{
    if (!control)
        return nullptr;
    auto* b = qobject_cast<FieldBinder*>(control->property(kBinderProperty).value<QObject*>());
    return b && b->isBound(control) ? b : nullptr;
}

QWidget* FieldBinder::boundControl(QWidget* focused)
{
    // The focus of a date edit is its inner line edit.
    for (QWidget* w = focused; w; w = w->parentWidget()) {
        if (binderOf(w))
            return w;
        if (w != focused || w->isWindow())
            break;
    }
    return nullptr;
}

QString FieldBinder::fieldOf(const QWidget* control) const
{
    return bindings_.value(control).field;
}

QVariant FieldBinder::read(const Binding& b) const
{
    switch (b.kind) {
    case Kind::Text: {
        const QString t = static_cast<QLineEdit*>(b.control.data())->text();
        return t.isEmpty() ? QVariant() : QVariant(t);
    }
    case Kind::Number: {
        const QString t = static_cast<QLineEdit*>(b.control.data())->text();
        if (ds_) {
            const QVariant old = ds_->field(b.field).value;
            if (!old.isNull() && numberText(b, old) == t)
                return old; // the shown text of the stored value: unchanged
        }
        const AmountText::Parsed p = AmountText::parse(t, b.amount);
        if (p.status == AmountText::Status::Empty)
            return {};
        if (!p.ok() && quiet_)
            dialogs::abortSilently();
        if (!p.ok())
            AmountText::refuse(b.control, b.caption, t, p.status, b.amount);
        return p.value;
    }
    case Kind::Date: {
        const QString t = static_cast<DateEditor*>(b.control.data())->text();
        const std::optional<QDate> d = DateEditor::parse(t);
        if (!d) {
            if (quiet_)
                dialogs::abortSilently();
            dialogs::provider().message(b.control->window(), dialogs::Icon::Warning,
                QCoreApplication::translate("widgets::FieldBinder", "Atenção"),
                QCoreApplication::translate("widgets::FieldBinder",
                    "\"%1\" não é uma data válida para o campo \"%2\". Digite a data como dd/mm/aaaa.")
                    .arg(t.trimmed(), b.caption),
                dialogs::Ok, dialogs::Ok);
            if (b.control->isEnabled() && b.control->isVisible())
                b.control->setFocus();
            dialogs::abortSilently();
        }
        return d->isValid() ? QVariant(kdb::isoDate(*d)) : QVariant();
    }
    case Kind::Memo: {
        const QString t = static_cast<QPlainTextEdit*>(b.control.data())->toPlainText();
        return t.isEmpty() ? QVariant() : QVariant(t);
    }
    case Kind::Check:
        return static_cast<QCheckBox*>(b.control.data())->isChecked() ? b.checked : b.unchecked;
    case Kind::Combo: {
        auto* c = static_cast<QComboBox*>(b.control.data());
        if (c->currentIndex() < 0)
            return {};
        const QVariant d = c->currentData();
        return d.isValid() ? d : QVariant(c->currentText());
    }
    }
    return {};
}

QString FieldBinder::numberText(const Binding& b, const QVariant& value)
{
    return AmountText::localize(DisplayFormat::format(value, b.format), AmountFormat::current());
}

void FieldBinder::show(const Binding& b)
{
    if (!b.control)
        return;
    const bool active = ds_ && ds_->isOpen() && ds_->recNo() >= 0 && ds_->hasField(b.field);
    const QVariant v = active ? ds_->field(b.field).value : QVariant();
    loading_ = true;
    switch (b.kind) {
    case Kind::Text: {
        auto* e = static_cast<QLineEdit*>(b.control.data());
        e->setText(v.isNull() ? QString() : v.toString());
        e->setModified(false);
        break;
    }
    case Kind::Number: {
        auto* e = static_cast<QLineEdit*>(b.control.data());
        e->setText(numberText(b, v));
        e->setModified(false);
        break;
    }
    case Kind::Date: {
        auto* e = static_cast<DateEditor*>(b.control.data());
        e->setDate(v.isNull() ? QDate() : kdb::parseDate(v.toString()));
        break;
    }
    case Kind::Memo: {
        auto* e = static_cast<QPlainTextEdit*>(b.control.data());
        e->setPlainText(v.toString());
        e->document()->setModified(false);
        break;
    }
    case Kind::Check:
        static_cast<QCheckBox*>(b.control.data())
            ->setChecked(!v.isNull() && v.toString() == b.checked.toString());
        break;
    case Kind::Combo: {
        auto* c = static_cast<QComboBox*>(b.control.data());
        int i = v.isNull() ? -1 : c->findData(v);
        if (i < 0 && !v.isNull()) {
            for (int k = 0; k < c->count() && i < 0; ++k)
                if (sameValue(c->itemData(k), v))
                    i = k;
            if (i < 0)
                i = c->findText(v.toString());
        }
        c->setCurrentIndex(i);
        break;
    }
    }
    loading_ = false;
}

void FieldBinder::refresh()
{
    for (const Binding& b : std::as_const(bindings_))
        show(b);
}

// A change of the current row from elsewhere is shown, but not over what the
// user is typing into a control.
void FieldBinder::onRowChanged(int row)
{
    if (!ds_ || row != ds_->recNo())
        return;
    for (const Binding& b : std::as_const(bindings_)) {
        if (!b.control)
            continue;
        if (auto* e = qobject_cast<QLineEdit*>(b.control.data()); e && e->isModified())
            continue;
        if (auto* d = qobject_cast<DateEditor*>(b.control.data()); d && d->lineEdit()->isModified())
            continue;
        if (auto* m = qobject_cast<QPlainTextEdit*>(b.control.data()); m && m->document()->isModified())
            continue;
        show(b);
    }
}

void FieldBinder::commit(QWidget* control)
{
    auto it = bindings_.find(control);
    if (loading_ || it == bindings_.end() || !ds_ || !ds_->isOpen() || !it->control)
        return;
    const Binding b = *it;
    const QVariant v = read(b);
    const QVariant old = ds_->recNo() >= 0 ? ds_->field(b.field).value : QVariant();
    if (ds_->recNo() >= 0 && sameValue(v, old)) {
        show(b); // the shown text back in its format
        return;
    }
    ds_->setField(b.field, v);
    show(bindings_.value(control));
}

void FieldBinder::leave(QWidget* control)
{
    dialogs::guarded([&] {
        commit(control);
        const ExitHandler h = onExit(control);
        if (h)
            h(control);
    });
}

bool FieldBinder::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        // A box or a menu taking the focus writes the value but shows no
        // refusal (a refusal's own box would refuse again); the next exit does.
        const Qt::FocusReason r = static_cast<QFocusEvent*>(event)->reason();
        const bool quieto = quiet_;
        quiet_ = r == Qt::ActiveWindowFocusReason || r == Qt::PopupFocusReason;
        struct Restaura {
            bool& q;
            bool v;
            ~Restaura() { q = v; }
        } restaura{quiet_, quieto};
        auto* w = qobject_cast<QWidget*>(watched);
        if (w && !bindings_.contains(w) && w->parentWidget() && bindings_.contains(w->parentWidget()))
            w = w->parentWidget(); // the inner line edit of a date editor
        if (w && bindings_.contains(w))
            leave(w);
    }
    return QObject::eventFilter(watched, event);
}

} // namespace widgets
