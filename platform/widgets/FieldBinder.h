#pragma once
// Binds standard Qt editors to fields of a kdb::Dataset, as data-aware edits:
// each control shows its field of the current row and writes its value back
// through Dataset::setField when it loses the focus (line edits, memos, date
// editors) or at once (check boxes, drop-down lists). A value equal to the
// field's is not written, so merely passing through a control leaves the row
// untouched. Each control may carry an exit handler, run after its value is
// written, as the windows' OnExit handlers are.
#include "AmountText.h"

#include <db/Dataset.h>

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QVariant>

#include <functional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace widgets {

class DateEditor;

class FieldBinder : public QObject {
    Q_OBJECT
public:
    using ExitHandler = std::function<void(QWidget* sender)>;

    explicit FieldBinder(kdb::Dataset* dataset, QObject* parent = nullptr);

    kdb::Dataset* dataset() const { return ds_; }

    void bind(QLineEdit* edit, const QString& field);
    // A number shown under a display format ("#,##0.00") and typed in the user's
    // language's number format (AmountText), with at most the format's decimals
    // (any without a format). Text that is not such a number is refused when it
    // is written: a message naming `caption` (the field's name when empty), the
    // focus back on the editor, nothing written, and a silent abort.
    void bindNumber(QLineEdit* edit, const QString& field, const QString& displayFormat = {},
        const QString& caption = {}, bool negative = true);
    // Null shows as an empty editor and an empty editor writes Null; text that is
    // not a date is refused when written: a message naming `caption` (the
    // field's name when empty), the text kept in the editor and the focus back
    // on it, nothing written, and a silent abort (so a save that commits the
    // focused editor first stops too).
    void bind(DateEditor* edit, const QString& field, const QString& caption = {});
    void bind(QPlainTextEdit* memo, const QString& field);
    void bind(
        QCheckBox* box, const QString& field, const QVariant& checked = 1, const QVariant& unchecked = 0);
    // The current item's data is the value (its text when it has none); Null selects no item.
    void bind(QComboBox* combo, const QString& field);

    void setOnExit(QWidget* control, ExitHandler handler);
    ExitHandler onExit(QWidget* control) const;

    // The binder a control is bound by, or null.
    static FieldBinder* binderOf(const QWidget* control);
    // The bound control that a focused widget belongs to (itself, or the date editor
    // whose inner line edit it is), or null.
    static QWidget* boundControl(QWidget* focused);
    QString fieldOf(const QWidget* control) const;
    bool isBound(const QWidget* control) const { return bindings_.contains(control); }

    // Writes the control's value into its field when it differs. Throws what the dataset throws.
    void commit(QWidget* control);
    // Shows the current row in every control.
    void refresh();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Kind { Text, Number, Date, Memo, Check, Combo };
    struct Binding {
        QPointer<QWidget> control;
        QString field;
        Kind kind = Kind::Text;
        QString format;
        QString caption;
        AmountRules amount;
        QVariant checked, unchecked;
        ExitHandler onExit;
    };
    void add(QWidget* control, const Binding& b);
    // A number as a numeric editor shows it: its display format, in the user's language.
    static QString numberText(const Binding& b, const QVariant& value);
    void show(const Binding& b);
    QVariant read(const Binding& b) const;
    void leave(QWidget* control);
    void onRowChanged(int row);

    QPointer<kdb::Dataset> ds_;
    QHash<const QWidget*, Binding> bindings_;
    bool loading_ = false;
    bool quiet_ = false; // the focus left for a box or a menu: a refusal shows nothing
};

} // namespace widgets
