#include "AmountEdit.h"

#include "DisplayFormat.h"

#include <dialogs/SlotGuard.h>

#include <QFocusEvent>

namespace widgets {

AmountEdit::AmountEdit(const QString& caption, const AmountRules& rules, QWidget* parent)
    : QLineEdit(parent)
    , caption_(caption)
    , rules_(rules)
{
    setAlignment(Qt::AlignRight);
}

std::optional<double> AmountEdit::checkedValue()
{
    const AmountText::Parsed p = AmountText::parse(text(), rules_);
    if (p.status == AmountText::Status::Empty)
        return std::nullopt;
    if (!p.ok())
        AmountText::refuse(this, caption_, text(), p.status, rules_);
    return p.value;
}

void AmountEdit::setValue(std::optional<double> value)
{
    if (!value) {
        clear();
        return;
    }
    const QString fmt = rules_.decimals > 0 ? QStringLiteral("#,##0.") + QString(rules_.decimals, u'0')
                                            : QStringLiteral("#,##0");
    setText(AmountText::localize(DisplayFormat::formatNumber(*value, fmt), AmountFormat::current()));
}

void AmountEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // A window losing its activation (the refusal's own message box) is no leaving.
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason)
        return;
    // Leaving again with the text already refused (the window taking the focus
    // before a button's work, which checks it again) tells nothing new.
    const AmountText::Parsed p = AmountText::parse(text(), rules_);
    if (p.ok() || p.status == AmountText::Status::Empty) {
        refused_.clear();
        return;
    }
    if (text() == refused_)
        return;
    refused_ = text();
    dialogs::guarded([&] { AmountText::refuse(this, caption_, text(), p.status, rules_); });
}

} // namespace widgets
