// The numeric edit box: the keys it takes and refuses, the value read from
// its text, the text painted without focus, and the range kept on leaving.
#include <framework/print/TNumEdit.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Counts the beeps of refused keys instead of sounding them.
class BeepCounter {
public:
    BeepCounter()
        : previous_(TNumEdit::setBeep([this] { ++count; }))
    {
    }
    ~BeepCounter() { TNumEdit::setBeep(previous_); }
    int count = 0;

private:
    std::function<void()> previous_;
};

struct TypingCase {
    const char* name;
    int decimals;
    const char* initial;
    int caret; // -1: the whole text selected
    const char* keys; // '\b' is backspace
    const char* expected;
    int beeps;
};

void PrintTo(const TypingCase& c, std::ostream* os)
{
    *os << c.name;
}

class NumEditTyping : public ::testing::TestWithParam<TypingCase> { };

TEST_P(NumEditTyping, TypesOrRefuses)
{
    const TypingCase& c = GetParam();
    BeepCounter beeps;
    TNumEdit edit;
    edit.setDecimals(c.decimals);
    edit.setText(QString::fromUtf8(c.initial));
    if (c.caret < 0)
        edit.selectAll();
    else
        edit.setCursorPosition(c.caret);
    QTest::keyClicks(&edit, QString::fromUtf8(c.keys));
    EXPECT_EQ(edit.text(), QString::fromUtf8(c.expected));
    EXPECT_EQ(beeps.count, c.beeps);
}

INSTANTIATE_TEST_SUITE_P(Teclas, NumEditTyping,
    ::testing::Values(TypingCase { "CommaRefusedWithoutDecimals", 0, "", 0, "12,", "12", 1 },
        TypingCase { "DotBecomesTheDecimalComma", 2, "", 0, "12.5", "12,5", 0 },
        TypingCase { "MinusTurnsTheSign", 0, "5", 1, "-", "-5", 0 },
        TypingCase { "MinusTurnsItBack", 0, "-5", 2, "-", "5", 0 },
        TypingCase { "MinusKeepsTheCaretAmongTheDigits", 2, "12,5", 1, "-9", "-192,5", 0 },
        TypingCase { "NothingInFrontOfTheMinus", 0, "-5", 0, "3", "-5", 1 },
        TypingCase { "MinusReplacesTheWholeSelection", 0, "123", -1, "-", "-", 0 },
        TypingCase { "LettersRefused", 2, "1", 1, "a ", "1", 2 },
        TypingCase { "SeparatorMovesTheCaretBehindIt", 2, "1,5", 0, ",9", "1,95", 0 },
        TypingCase { "SeparatorCutsDigitsBeyondTheDecimals", 2, "12345", 2, ",", "12,34", 0 },
        TypingCase { "FullDecimalsAreOverwritten", 2, "1,23", 2, "9", "1,92", 0 },
        TypingCase { "FullDecimalsRefuseAtTheEnd", 2, "1,23", 4, "4", "1,23", 1 },
        TypingCase { "BackspaceStillWorksAtTheEnd", 2, "1,23", 4, "\b", "1,2", 0 }),
    [](const auto& tp) { return std::string(tp.param.name); });

TEST(NumEditValue, ReadsDigitsAndTheFirstSeparator)
{
    const struct {
        const char* text;
        double value;
    } cases[] = { { "1.234,56", 1234.56 }, { "-12,5", -12.5 }, { "12,5,7", 12.57 }, { "", 0 }, { "abc", 0 },
        { "NumEdit1", 0 }, { "7", 7 } };
    TNumEdit edit;
    edit.setObjectName(QStringLiteral("NumEdit1"));
    for (const auto& c : cases) {
        edit.setText(QString::fromUtf8(c.text));
        EXPECT_DOUBLE_EQ(edit.Value(), c.value) << c.text;
    }
}

TEST(NumEditValue, WritesFixedAndPaintsWithSeparators)
{
    TNumEdit edit;
    edit.setValue(1234.4);
    EXPECT_EQ(edit.text(), QStringLiteral("1234,40"));
    EXPECT_EQ(edit.paintedText(), QStringLiteral("1.234,40"));
    edit.setShowSeparator(false);
    EXPECT_EQ(edit.paintedText(), QStringLiteral("1234,40"));
    edit.setDecimals(0);
    edit.setValue(-12);
    EXPECT_EQ(edit.text(), QStringLiteral("-12"));
    EXPECT_EQ(edit.Alignment(), Qt::AlignRight);
}

// A window with the box and a second control to move the focus to.
class NumEditFocus : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto* layout = new QVBoxLayout(&window);
        edit = new TNumEdit(&window);
        other = new QLineEdit(&window);
        layout->addWidget(edit);
        layout->addWidget(other);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    QWidget window;
    TNumEdit* edit = nullptr;
    QLineEdit* other = nullptr;
};

TEST_F(NumEditFocus, FocusShowsFixedTextSelected)
{
    edit->setValue(1234.5);
    other->setFocus(Qt::TabFocusReason);
    edit->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(edit->hasFocus());
    EXPECT_EQ(edit->text(), QStringLiteral("1234,50"));
    EXPECT_EQ(edit->selectedText(), edit->text());
}

// Ctrl+A selects the box's text, so what is typed next replaces it: "1"
// becomes "10", not "110" (the book window's "Livro" and "Folha").
TEST_F(NumEditFocus, CtrlASelectsAllAndTypingReplaces)
{
    BeepCounter beeps;
    edit->setDecimals(0);
    edit->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(edit, QStringLiteral("1"));
    ASSERT_EQ(edit->text(), QStringLiteral("1"));
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(edit->selectedText(), QStringLiteral("1"));
    QTest::keyClicks(edit, QStringLiteral("10"));
    EXPECT_EQ(edit->text(), QStringLiteral("10"));
    EXPECT_EQ(beeps.count, 0);
}

TEST_F(NumEditFocus, KeepsTheFocusWhileOutOfRange)
{
    edit->setDecimals(0);
    edit->setMinValue(1);
    edit->setMaxValue(12);
    int calls = 0;
    edit->OnOutOfRange = [&](TNumEdit&) { ++calls; };
    const struct {
        const char* text;
        bool keeps;
    } cases[] = { { "13", true }, { "0", true }, { "12", false }, { "1", false } };
    for (const auto& c : cases) {
        calls = 0;
        edit->setFocus(Qt::TabFocusReason);
        edit->setText(QString::fromLatin1(c.text));
        other->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(edit->hasFocus(), c.keeps) << c.text;
        EXPECT_EQ(calls, c.keeps ? 1 : 0) << c.text;
        if (c.keeps) {
            EXPECT_EQ(edit->selectedText(), QString::fromLatin1(c.text));
        }
    }
}

TEST_F(NumEditFocus, OutOfRangeWithoutHandlerBeeps)
{
    BeepCounter beeps;
    edit->setMinValue(1);
    edit->setMaxValue(12);
    edit->setFocus(Qt::TabFocusReason);
    edit->setText(QStringLiteral("13"));
    other->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(edit->hasFocus());
    EXPECT_EQ(beeps.count, 1);
}

} // namespace
