#include "TNumEdit.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QPainter>
#include <QStyleOptionFrame>

namespace {

std::function<void()>& beepFunction()
{
    static std::function<void()> f;
    return f;
}

// The number format of the system the module runs for: decimal comma, dot
// between thousands.
const QLocale& numberLocale()
{
    static const QLocale locale(QLocale::Portuguese, QLocale::Brazil);
    return locale;
}

} // namespace

TNumEdit::TNumEdit(QWidget* parent)
    : QLineEdit(parent)
{
    QLineEdit::setAlignment(alignment_ | Qt::AlignVCenter);
}

void TNumEdit::setAlignment(Qt::Alignment alignment)
{
    alignment_ = alignment & Qt::AlignHorizontal_Mask;
    QLineEdit::setAlignment(alignment_ | Qt::AlignVCenter);
    update();
}

void TNumEdit::setDecimals(int decimals)
{
    decimals_ = qBound(0, decimals, 255);
    update();
}

void TNumEdit::setShowSeparator(bool show)
{
    showSeparator_ = show;
    update();
}

QChar TNumEdit::decimalSeparator()
{
    return numberLocale().decimalPoint().at(0);
}

double TNumEdit::Value() const
{
    const QString t = text();
    // A box never written shows its own name, as the designer left it.
    if (!objectName().isEmpty() && t == objectName())
        return 0;
    const QChar sep = decimalSeparator();
    QString number;
    bool hasSeparator = false;
    for (const QChar c : t) {
        if (c.isDigit())
            number += c;
        else if (c == sep && !hasSeparator) {
            number += QLatin1Char('.');
            hasSeparator = true;
        }
    }
    const double v = number.toDouble(); // empty or "." reads as 0
    return t.startsWith(QLatin1Char('-')) ? -v : v;
}

void TNumEdit::setValue(double value)
{
    setText(fixedText(value));
}

QString TNumEdit::fixedText(double value) const
{
    return QString::number(value, 'f', decimals_).replace(QLatin1Char('.'), decimalSeparator());
}

QString TNumEdit::paintedText() const
{
    const double v = Value();
    if (showSeparator_)
        return numberLocale().toString(v, 'f', decimals_);
    return fixedText(v);
}

std::function<void()> TNumEdit::setBeep(std::function<void()> beep)
{
    std::function<void()> previous = std::move(beepFunction());
    beepFunction() = std::move(beep);
    return previous;
}

void TNumEdit::beep()
{
    const auto f = beepFunction();
    if (f)
        f();
    else
        QApplication::beep();
}

void TNumEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Copy) || event->matches(QKeySequence::Paste)
        || event->matches(QKeySequence::Cut) || event->matches(QKeySequence::SelectAll)
        || event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo))
        return QLineEdit::keyPressEvent(event);
    const QString typed = event->text();
    // Keys that type nothing (arrows, Delete, Home, End) and the keys the
    // window acts on (Enter, Tab, Esc) are not filtered.
    if (typed.isEmpty())
        return QLineEdit::keyPressEvent(event);
    const QChar c = typed.at(0);
    if (c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QLatin1Char('\t') || c == QChar(0x1b)
        || c == QChar(0x7f))
        return QLineEdit::keyPressEvent(event);
    if (c == QLatin1Char('\b'))
        return QLineEdit::keyPressEvent(event);
    if (!typeChar(c))
        beep();
    event->accept();
}

bool TNumEdit::typeChar(QChar c)
{
    const QChar sep = decimalSeparator();
    if (c == QLatin1Char('.') || c == QLatin1Char(','))
        c = sep;
    if (!c.isDigit() && c != sep && c != QLatin1Char('-'))
        return false;

    const QString t = text();
    const int pos = cursorPosition();
    const bool selected = hasSelectedText();
    if (!selected && pos == 0 && t.startsWith(QLatin1Char('-')) && c != QLatin1Char('-'))
        return false;
    if (c == sep && decimals_ == 0)
        return false;

    if (c == QLatin1Char('-')) {
        if (selected && selectedText() == t)
            insert(QStringLiteral("-"));
        else
            toggleSign();
        return true;
    }

    const int at = t.indexOf(sep);
    if (c == sep) {
        if (at >= 0) {
            setCursorPosition(at + 1);
            return true;
        }
        QString rest = t;
        int caret = pos;
        if (selected) {
            caret = selectionStart();
            rest.remove(caret, selectedText().size());
        }
        // Digits after the caret become the decimals; those beyond the count are cut.
        setText(rest.left(caret) + sep + rest.mid(caret).left(decimals_));
        setCursorPosition(caret + 1);
        return true;
    }

    // A digit. Behind the separator with every decimal typed it overwrites, so
    // the count of decimals stays; at the end there is no room left.
    if (at >= 0 && !selected && pos > at && t.size() - at - 1 >= decimals_) {
        if (pos >= t.size())
            return false;
        QString next = t;
        next.chop(1);
        next.insert(pos, c);
        setText(next);
        setCursorPosition(pos + 1);
        return true;
    }
    insert(QString(c));
    return true;
}

void TNumEdit::toggleSign()
{
    QString t = text();
    int pos = cursorPosition();
    if (t.startsWith(QLatin1Char('-'))) {
        t.remove(0, 1);
        pos = qMax(0, pos - 1);
    } else {
        t.prepend(QLatin1Char('-'));
        ++pos;
    }
    setText(t);
    setCursorPosition(pos);
}

bool TNumEdit::outOfRange() const
{
    if (minValue_ == 0 && maxValue_ == 0)
        return false;
    const double v = Value();
    return v < minValue_ || v > maxValue_;
}

void TNumEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    setText(fixedText(Value()));
    selectAll();
    // The click that gave the focus would place the caret; it selects instead.
    selectOnClick_ = event->reason() == Qt::MouseFocusReason;
}

void TNumEdit::mousePressEvent(QMouseEvent* event)
{
    QLineEdit::mousePressEvent(event);
    if (selectOnClick_) {
        selectOnClick_ = false;
        selectAll();
    }
}

void TNumEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    selectOnClick_ = false;
    update();
    // Switching to another window or opening a menu is not leaving the box.
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason)
        return;
    if (!outOfRange())
        return;
    if (OnOutOfRange)
        OnOutOfRange(*this);
    else
        beep();
    setFocus(Qt::OtherFocusReason);
    selectAll();
}

void TNumEdit::paintEvent(QPaintEvent* event)
{
    if (hasFocus())
        return QLineEdit::paintEvent(event);
    QPainter p(this);
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &p, this);
    QRect r = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
    r = r.marginsRemoved(textMargins()).adjusted(2, 0, -2, 0);
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    p.drawText(r, int(alignment_ | Qt::AlignVCenter), paintedText());
}
