#pragma once
// An amount editor that holds no dataset field (a window's own value): text
// typed in the user's language's number format (AmountText). Leaving it with
// text that is not such a number shows the refusal naming its caption and
// takes the focus back (once for the same text); the value is read with
// checkedValue(), which refuses such text every time.
#include "AmountText.h"

#include <QLineEdit>

#include <optional>

namespace widgets {

class AmountEdit : public QLineEdit {
    Q_OBJECT
public:
    AmountEdit(const QString& caption, const AmountRules& rules, QWidget* parent = nullptr);

    const QString& caption() const { return caption_; }
    const AmountRules& rules() const { return rules_; }

    // The value typed; nullopt when the editor is empty. Text that is not a
    // number is refused (AmountText::refuse: message, focus, silent abort).
    std::optional<double> checkedValue();
    // Shows the value with the rules' decimals, grouped; nullopt empties the editor.
    void setValue(std::optional<double> value);

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    QString caption_;
    AmountRules rules_;
    QString refused_; // the text the last leaving refused
};

} // namespace widgets
