#include "DateEditor.h"

#include <QCalendarWidget>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRegularExpression>
#include <QToolButton>
#include <QVBoxLayout>

namespace widgets {

namespace {

const QString kFormat = QStringLiteral("dd/MM/yyyy");

} // namespace

DateEditor::DateEditor(QWidget* parent)
    : QWidget(parent)
    , edit_(new QLineEdit(this))
    , button_(new QToolButton(this))
{
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(1);
    l->addWidget(edit_, 1);
    l->addWidget(button_);
    edit_->setMaxLength(10);
    button_->setArrowType(Qt::DownArrow);
    button_->setToolTip(tr("Calendário"));
    // Tab goes from the text to the next control, not to the button.
    button_->setFocusPolicy(Qt::NoFocus);
    setFocusProxy(edit_);
    setFocusPolicy(edit_->focusPolicy());
    connect(button_, &QToolButton::clicked, this, &DateEditor::showCalendar);
    connect(edit_, &QLineEdit::returnPressed, this, &DateEditor::editingFinished);
    edit_->installEventFilter(this);
}

// The click that gives the focus selects the date, so that what is typed
// next replaces it (a full editor would take no more characters); leaving
// the editor shows a typed date in its full form.
bool DateEditor::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == edit_) {
        if (event->type() == QEvent::FocusIn)
            selectOnClick_ = static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason;
        else if (event->type() == QEvent::FocusOut) {
            selectOnClick_ = false;
            // A date typed without its slashes is shown as dd/mm/yyyy once the editor is left.
            const std::optional<QDate> d = parse(edit_->text());
            if (d && d->isValid() && edit_->text() != d->toString(kFormat)) {
                const bool modified = edit_->isModified();
                edit_->setText(d->toString(kFormat));
                edit_->setModified(modified);
            }
        } else if (event->type() == QEvent::MouseButtonRelease && selectOnClick_) {
            selectOnClick_ = false;
            if (!edit_->hasSelectedText())
                edit_->selectAll();
        }
    }
    return QWidget::eventFilter(watched, event);
}

std::optional<QDate> DateEditor::parse(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return QDate();
    static const QRegularExpression withSlashes(QStringLiteral("^(\\d{1,2})/(\\d{1,2})/(\\d{4})$"));
    static const QRegularExpression digits(QStringLiteral("^(\\d{2})(\\d{2})(\\d{4})$"));
    QRegularExpressionMatch m = withSlashes.match(t);
    if (!m.hasMatch())
        m = digits.match(t);
    if (!m.hasMatch())
        return std::nullopt;
    const QDate d(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    if (!d.isValid())
        return std::nullopt;
    return d;
}

QDate DateEditor::date() const
{
    return parse(edit_->text()).value_or(QDate());
}

void DateEditor::setDate(const QDate& date)
{
    edit_->setText(date.isValid() ? date.toString(kFormat) : QString());
    edit_->setModified(false);
}

QString DateEditor::text() const
{
    return edit_->text();
}

void DateEditor::setReadOnly(bool readOnly)
{
    edit_->setReadOnly(readOnly);
    button_->setEnabled(!readOnly);
}

bool DateEditor::isReadOnly() const
{
    return edit_->isReadOnly();
}

void DateEditor::setReferenceDate(std::function<QDate()> reference)
{
    reference_ = std::move(reference);
}

void DateEditor::showCalendar()
{
    if (isReadOnly())
        return;
    QDate shown = date();
    if (!shown.isValid() && reference_)
        shown = reference_();
    if (!shown.isValid())
        shown = QDate::currentDate();

    auto* popup = new QWidget(this, Qt::Popup);
    popup->setAttribute(Qt::WA_DeleteOnClose);
    auto* l = new QVBoxLayout(popup);
    l->setContentsMargins(0, 0, 0, 0);
    calendar_ = new QCalendarWidget(popup);
    calendar_->setLocale(locale());
    calendar_->setGridVisible(true);
    calendar_->setCurrentPage(shown.year(), shown.month());
    if (date().isValid())
        calendar_->setSelectedDate(date());
    l->addWidget(calendar_);
    connect(calendar_, &QCalendarWidget::clicked, popup, [this, popup](const QDate& d) {
        popup->close();
        pick(d);
    });
    connect(calendar_, &QCalendarWidget::activated, popup, [this, popup](const QDate& d) {
        popup->close();
        pick(d);
    });
    popup->adjustSize();
    popup->move(mapToGlobal(QPoint(0, height())));
    popup->show();
    calendar_->setFocus();
}

void DateEditor::pick(const QDate& date)
{
    edit_->setText(date.toString(kFormat));
    edit_->setModified(true);
    edit_->setFocus(Qt::PopupFocusReason);
    emit editingFinished();
}

} // namespace widgets
