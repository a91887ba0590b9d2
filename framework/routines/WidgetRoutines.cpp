#include "WidgetRoutines.h"

#include "RoutineValues.h"

#include <db/Dataset.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCalendarWidget>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTextEdit>

namespace {

bool isRadioGroup(const QWidget* w)
{
    if (!qobject_cast<const QGroupBox*>(w))
        return false;
    bool any = false;
    for (const QObject* child : w->children()) {
        if (!child->isWidgetType())
            continue;
        if (!qobject_cast<const QRadioButton*>(child))
            return false;
        any = true;
    }
    return any;
}

// True when the widget was handled as one control (its inner widgets are its own).
bool apply(QWidget* w, bool enable)
{
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        e->setReadOnly(!enable);
        return true;
    }
    if (auto* e = qobject_cast<QTextEdit*>(w)) {
        e->setReadOnly(!enable);
        return true;
    }
    if (auto* e = qobject_cast<QPlainTextEdit*>(w)) {
        e->setReadOnly(!enable);
        return true;
    }
    if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w)
        || qobject_cast<QAbstractItemView*>(w) || isRadioGroup(w)) {
        w->setEnabled(enable);
        return true;
    }
    // Composite widgets whose buttons belong to them, not to the window.
    return qobject_cast<QTabBar*>(w) || qobject_cast<QCalendarWidget*>(w);
}

void walk(QWidget* container, bool enable)
{
    for (QObject* child : container->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        // Windows of their own (dialogs owned by the container) are not its controls.
        if (!w || w->isWindow())
            continue;
        if (!apply(w, enable))
            walk(w, enable);
    }
}

bool isBlob(const QVariant& v)
{
    return v.typeId() == QMetaType::QByteArray;
}

bool isNullValue(const QVariant& v)
{
    return !v.isValid() || v.isNull() || (v.typeId() == QMetaType::QString && v.toString().isEmpty());
}

} // namespace

void HabilitaControles(QWidget* container, bool enable)
{
    if (container)
        walk(container, enable);
}

bool RegistroAlterado(const kdb::Dataset* dataset)
{
    if (!dataset || !dataset->isOpen() || dataset->isEmpty() || dataset->recNo() < 0)
        return false;
    const kdb::Dataset::State state = dataset->state();
    if (state != kdb::Dataset::State::Edit && state != kdb::Dataset::State::Insert)
        return false;
    for (const QString& name : dataset->fieldNames()) {
        const QVariant now = dataset->field(name).value;
        const QVariant old = dataset->oldValue(name);
        if (isBlob(now) || isBlob(old)) {
            if (now.toByteArray() != old.toByteArray())
                return true;
            continue;
        }
        if (state == kdb::Dataset::State::Edit) {
            if (routines::valueText(now) != routines::valueText(old))
                return true;
        } else if (!isNullValue(now)) {
            return true;
        }
    }
    return false;
}
