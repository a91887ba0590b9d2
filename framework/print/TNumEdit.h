#pragma once
// A numeric edit box. While it has the focus it holds the value in fixed
// notation with `Decimals` decimals ("1234,50") and filters the keys typed;
// without the focus it paints the value with thousands separators (when
// `ShowSeparator`) placed by `Alignment`, grey when disabled.
//
// Typing: "." and "," give the decimal separator; digits, the separator, "-",
// backspace and the copy, paste, cut, select-all, undo and redo keys are accepted, every other
// character is refused with a beep. "-" turns the sign (unless the whole text
// is selected). With `Decimals` digits already after the separator a digit
// typed there overwrites instead of growing the decimals.
//
// Leaving the box while `MinValue` or `MaxValue` is not 0 and the value lies
// outside them calls OnOutOfRange (a beep when none is set), selects the text
// and takes the focus back.
#include <QLineEdit>

#include <functional>

class TNumEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TNumEdit(QWidget* parent = nullptr);

    // Placement of the painted value without focus; right by default.
    Qt::Alignment Alignment() const { return alignment_; }
    void setAlignment(Qt::Alignment alignment);
    int Decimals() const { return decimals_; }
    void setDecimals(int decimals);
    bool ShowSeparator() const { return showSeparator_; }
    void setShowSeparator(bool show);

    // The number typed: 0 for a text equal to the box's object name; otherwise
    // the digits and the first decimal separator, negative when the text
    // begins with "-".
    double Value() const;
    // Writes the value in fixed notation with `Decimals` decimals.
    void setValue(double value);

    // Both 0: no range.
    double MinValue() const { return minValue_; }
    double MaxValue() const { return maxValue_; }
    void setMinValue(double v) { minValue_ = v; }
    void setMaxValue(double v) { maxValue_ = v; }

    std::function<void(TNumEdit&)> OnOutOfRange;

    // The decimal separator of the system's number format (a comma).
    static QChar decimalSeparator();
    // The text painted without focus.
    QString paintedText() const;

    // Replaces the beep (tests count refused keys); an empty function restores
    // QApplication::beep. Returns the previous one.
    static std::function<void()> setBeep(std::function<void()> beep);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Handles one typed character; false when it is refused.
    bool typeChar(QChar c);
    void toggleSign();
    bool outOfRange() const;
    QString fixedText(double value) const;
    static void beep();

    Qt::Alignment alignment_ = Qt::AlignRight;
    int decimals_ = 2;
    bool showSeparator_ = true;
    double minValue_ = 0;
    double maxValue_ = 0;
    bool selectOnClick_ = false;
};
