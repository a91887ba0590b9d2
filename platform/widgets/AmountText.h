#pragma once
// Amounts as users type and read them: the number format of the user's
// language (Portuguese and Spanish "1.250,50", English "1,250.50"). One
// parser for every amount editor: the integer part is either plain digits or
// grouped by threes with the group separator ("1.250" is one thousand two
// hundred and fifty in Portuguese); anything else ("2500.75" in Portuguese,
// "1.25", "12,", "R$ 10", "1e3") is not a number and is refused, never read
// another way.
#include <QString>

class QWidget;

namespace widgets {

struct AmountFormat {
    QChar decimal;
    QChar group;

    // 1 Portuguese, 2 Spanish: ',' and '.'; 3 English: '.' and ','; others as Portuguese.
    static AmountFormat of(int language);
    // The format of the user's language (the translation dispatcher's).
    static AmountFormat current();
    // "1.250,50" or "1,250.50": the example a refusal shows.
    QString example() const;
};

// What a field accepts: at most `decimals` decimals; a minus sign only when `negative`.
struct AmountRules {
    int decimals = 2;
    bool negative = false;
};

class AmountText {
public:
    enum class Status { Ok, Empty, Invalid, Negative, TooManyDecimals };
    struct Parsed {
        Status status = Status::Empty;
        double value = 0;
        bool ok() const { return status == Status::Ok; }
    };

    // Blanks around the text are ignored; empty (or blank) text is Empty.
    static Parsed parse(const QString& text, const AmountFormat& format, const AmountRules& rules);
    static Parsed parse(const QString& text, const AmountRules& rules)
    {
        return parse(text, AmountFormat::current(), rules);
    }

    // Rewrites a number written with a decimal comma and "." groups (the
    // display formats' text) in the format: "1.234,50" -> "1,234.50" in English.
    static QString localize(const QString& text, const AmountFormat& format);

    // The message that refuses `text` typed in the field named `caption`, in
    // the user's language; empty for Ok and Empty.
    static QString refusal(Status status, const QString& caption, const QString& text,
        const AmountFormat& format, const AmountRules& rules);

    // Shows the refusal through the dialogs seam (a warning), puts the focus
    // back on the field and ends the operation with a silent abort.
    [[noreturn]] static void refuse(QWidget* field, const QString& caption, const QString& text,
        Status status, const AmountRules& rules);
};

} // namespace widgets
