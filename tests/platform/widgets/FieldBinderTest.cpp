#include "MemoryTable.h"

#include <dialogs/ScriptedDialogs.h>
#include <dialogs/SlotGuard.h>
#include <i18n/TranslationDispatcher.h>
#include <widgets/DateEditor.h>
#include <widgets/FieldBinder.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QApplication>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

using widgets::DateEditor;
using widgets::FieldBinder;

class FieldBinderTest : public MemoryTable {
protected:
    void SetUp() override
    {
        MemoryTable::SetUp();
        window_ = std::make_unique<QWidget>();
        auto* l = new QVBoxLayout(window_.get());
        nome_ = new QLineEdit(window_.get());
        valor_ = new QLineEdit(window_.get());
        data_ = new DateEditor(window_.get());
        memo_ = new QPlainTextEdit(window_.get());
        for (QWidget* w : { static_cast<QWidget*>(nome_), static_cast<QWidget*>(valor_),
                 static_cast<QWidget*>(data_), static_cast<QWidget*>(memo_) })
            l->addWidget(w);
        binder_ = new FieldBinder(ds_.get(), window_.get());
        binder_->bind(nome_, QStringLiteral("NOME"));
        binder_->bindNumber(valor_, QStringLiteral("VALOR"), QStringLiteral("#,##0.00"));
        binder_->bind(data_, QStringLiteral("DATA"));
        binder_->bind(memo_, QStringLiteral("NOME"));
    }
    void TearDown() override
    {
        window_.reset();
        MemoryTable::TearDown();
    }
    static void leave(QWidget* w)
    {
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(w, &out);
    }

    std::unique_ptr<QWidget> window_;
    QLineEdit* nome_ = nullptr;
    QLineEdit* valor_ = nullptr;
    DateEditor* data_ = nullptr;
    QPlainTextEdit* memo_ = nullptr;
    FieldBinder* binder_ = nullptr;
};

// Typing Tab in a bound memo moves to the next field instead of writing a tab
// character into the text.
TEST_F(FieldBinderTest, TabLeavesABoundMemo)
{
    window_->show();
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    memo_->setFocus();
    memo_->clear();
    QTest::keyClicks(memo_, QStringLiteral("Ajuste"));
    QTest::keyClick(memo_, Qt::Key_Tab);
    EXPECT_EQ(memo_->toPlainText(), QStringLiteral("Ajuste"));
    EXPECT_NE(QApplication::focusWidget(), memo_);
}

TEST_F(FieldBinderTest, ControlsShowTheCurrentRow)
{
    EXPECT_EQ(nome_->text(), QStringLiteral("beta"));
    EXPECT_EQ(valor_->text(), QStringLiteral("1.234,50"));
    EXPECT_EQ(data_->date(), QDate(2024, 1, 31));
    ds_->moveTo(2);
    EXPECT_EQ(nome_->text(), QStringLiteral("gama"));
    EXPECT_EQ(valor_->text(), QString());
    EXPECT_EQ(data_->text(), QString());
    EXPECT_EQ(FieldBinder::binderOf(nome_), binder_);
    EXPECT_EQ(binder_->fieldOf(valor_), QStringLiteral("VALOR"));
}

TEST_F(FieldBinderTest, LeavingAnUnchangedControlLeavesTheRowAlone)
{
    for (QWidget* w : { static_cast<QWidget*>(nome_), static_cast<QWidget*>(valor_),
             static_cast<QWidget*>(data_), static_cast<QWidget*>(memo_) })
        binder_->commit(w);
    EXPECT_EQ(ds_->state(), kdb::Dataset::State::Browse);
    EXPECT_FALSE(ds_->updatesPending());
}

TEST_F(FieldBinderTest, TypedValuesReachTheirFields)
{
    valor_->setText(QStringLiteral("2,5"));
    binder_->commit(valor_);
    EXPECT_EQ(ds_->state(), kdb::Dataset::State::Edit);
    EXPECT_DOUBLE_EQ(ds_->field(QStringLiteral("VALOR")).asDouble(), 2.5);
    EXPECT_EQ(valor_->text(), QStringLiteral("2,50"));
    data_->setDate(QDate(2024, 5, 6));
    binder_->commit(data_);
    EXPECT_EQ(ds_->field(QStringLiteral("DATA")).asString(), QStringLiteral("2024-05-06"));
    nome_->setText(QString());
    binder_->commit(nome_);
    EXPECT_TRUE(ds_->field(QStringLiteral("NOME")).isNull());
    EXPECT_EQ(memo_->toPlainText(), QString());
}

// Text that is not a number of the user's language is refused: a message
// naming the field, the focus back on the editor, nothing written, the exit
// handler not run; the same text in the language's format goes in.
TEST_F(FieldBinderTest, AmountNotInTheLanguagesFormatIsRefused)
{
    dialogs::ScopedScriptedDialogs dialogos;
    auto* valor = new QLineEdit(window_.get());
    binder_->bindNumber(valor, QStringLiteral("VALOR"), QStringLiteral("#,##0.00"), QStringLiteral("Valor"), false);
    int saidas = 0;
    binder_->setOnExit(valor, [&](QWidget*) { ++saidas; });
    window_->show();
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    nome_->setFocus();
    for (const char* recusado : {"2500.75", "1,25,0", "-5", "1,255"}) {
        valor->setText(QString::fromLatin1(recusado));
        valor->setModified(true);
        leave(valor);
        EXPECT_EQ(ds_->state(), kdb::Dataset::State::Browse) << recusado;
        EXPECT_DOUBLE_EQ(ds_->field(QStringLiteral("VALOR")).asDouble(), 1234.5) << recusado;
        EXPECT_EQ(valor->text(), QString::fromLatin1(recusado)) << "the text stays to be mended";
        EXPECT_TRUE(valor->hasFocus()) << recusado;
    }
    EXPECT_EQ(saidas, 0);
    ASSERT_EQ(dialogos->shown.size(), 4);
    EXPECT_EQ(dialogos->shown[0].text,
        QStringLiteral("\"2500.75\" não é um valor válido para o campo \"Valor\". Digite o número no formato "
                       "1.250,50."));
    EXPECT_EQ(dialogos->shown[2].text, QStringLiteral("O campo \"Valor\" não aceita valor negativo (\"-5\")."));
    EXPECT_THROW(binder_->commit(valor), dialogs::SilentAbort) << "a save stops at the field";

    valor->setText(QStringLiteral("2.500,75"));
    leave(valor);
    EXPECT_DOUBLE_EQ(ds_->field(QStringLiteral("VALOR")).asDouble(), 2500.75);
    EXPECT_EQ(saidas, 1);
}

// In English the editor shows and reads "1,234.50".
TEST_F(FieldBinderTest, AmountsSpeakTheUsersLanguage)
{
    TranslationDispatcher idioma;
    idioma.setActiveLanguage(TranslationDispatcher::English);
    binder_->refresh();
    EXPECT_EQ(valor_->text(), QStringLiteral("1,234.50"));
    binder_->commit(valor_);
    EXPECT_EQ(ds_->state(), kdb::Dataset::State::Browse) << "the shown text is no change";
    valor_->setText(QStringLiteral("2,500.75"));
    binder_->commit(valor_);
    EXPECT_DOUBLE_EQ(ds_->field(QStringLiteral("VALOR")).asDouble(), 2500.75);
    EXPECT_EQ(valor_->text(), QStringLiteral("2,500.75"));
}

TEST_F(FieldBinderTest, ExitHandlerRunsAfterTheValueIsWritten)
{
    QStringList seen;
    binder_->setOnExit(nome_, [&](QWidget* sender) {
        seen << (sender == nome_ ? ds_->field(QStringLiteral("NOME")).asString() : QStringLiteral("?"));
    });
    nome_->setText(QStringLiteral("novo"));
    nome_->setModified(true);
    leave(nome_);
    EXPECT_EQ(seen, QStringList { QStringLiteral("novo") });
}

TEST_F(FieldBinderTest, CheckBoxAndComboWriteAtOnce)
{
    auto* box = new QCheckBox(window_.get());
    auto* combo = new QComboBox(window_.get());
    combo->addItem(QStringLiteral("Alfa"), QStringLiteral("alfa"));
    combo->addItem(QStringLiteral("Beta"), QStringLiteral("beta"));
    binder_->bind(box, QStringLiteral("ID"), 2, 0);
    binder_->bind(combo, QStringLiteral("NOME"));
    EXPECT_FALSE(box->isChecked());
    EXPECT_EQ(combo->currentIndex(), 1);
    ds_->moveTo(1);
    EXPECT_TRUE(box->isChecked());
    EXPECT_EQ(combo->currentIndex(), 0);
    box->click();
    EXPECT_EQ(ds_->field(QStringLiteral("ID")).asInt(), 0);
    combo->setCurrentIndex(1);
    emit combo->activated(1);
    EXPECT_EQ(ds_->field(QStringLiteral("NOME")).asString(), QStringLiteral("beta"));
}

// The date editor as a user types into it: the window shown and active, keys
// sent to the editor's text, the focus leaving by Tab or by a click elsewhere.
class DateTyping : public FieldBinderTest {
protected:
    void SetUp() override
    {
        FieldBinderTest::SetUp();
        window_->show();
        window_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
        data_->setFocus();
        ASSERT_TRUE(data_->lineEdit()->hasFocus());
        data_->lineEdit()->selectAll();
    }
    QVariant stored() const { return ds_->field(QStringLiteral("DATA")).value; }
};

struct TypedDate {
    const char* name;
    const char* typed;
    const char* stored; // null: the field is Null
    const char* shown;

    friend void PrintTo(const TypedDate& c, std::ostream* os) { *os << c.name; }
};

class TypedDates : public DateTyping, public ::testing::WithParamInterface<TypedDate> {};

TEST_P(TypedDates, TabWritesWhatWasTypedAndMovesOn)
{
    const TypedDate& c = GetParam();
    if (*c.typed)
        QTest::keyClicks(data_->lineEdit(), QString::fromLatin1(c.typed));
    else
        QTest::keyClick(data_->lineEdit(), Qt::Key_Delete);
    EXPECT_EQ(data_->text(), QString::fromLatin1(c.typed)) << "typed text as it was typed";
    QTest::keyClick(data_->lineEdit(), Qt::Key_Tab);
    EXPECT_TRUE(memo_->hasFocus()) << "Tab leaves the date for the next control";
    if (c.stored)
        EXPECT_EQ(stored().toString(), QString::fromLatin1(c.stored));
    else
        EXPECT_TRUE(stored().isNull());
    EXPECT_EQ(data_->text(), QString::fromLatin1(c.shown));
    EXPECT_EQ(data_->date().isNull(), c.stored == nullptr);
}

INSTANTIATE_TEST_SUITE_P(DateEditor, TypedDates,
    ::testing::Values(TypedDate { "Slashes", "10/04/2023", "2023-04-10", "10/04/2023" },
        TypedDate { "Digits", "10042023", "2023-04-10", "10/04/2023" },
        TypedDate { "OneDigitDayAndMonth", "1/4/2023", "2023-04-01", "01/04/2023" },
        TypedDate { "LeapDay", "29022024", "2024-02-29", "29/02/2024" },
        TypedDate { "Emptied", "", nullptr, "" }),
    [](const auto& tc) { return std::string(tc.param.name); });

TEST_F(DateTyping, AClickElsewhereKeepsWhatWasTyped)
{
    QTest::keyClicks(data_->lineEdit(), QStringLiteral("05032023"));
    QTest::mouseClick(nome_, Qt::LeftButton);
    EXPECT_TRUE(nome_->hasFocus());
    EXPECT_EQ(stored().toString(), QStringLiteral("2023-03-05"));
    EXPECT_EQ(data_->text(), QStringLiteral("05/03/2023"));
}

// A text that is no date: the message names the field, the text stays to be
// mended with the focus back on it, nothing is written, and a save that
// commits the focused editor first stops there.
TEST_F(DateTyping, TextThatIsNoDateIsRefusedAndStays)
{
    dialogs::ScopedScriptedDialogs dialogos;
    binder_->bind(data_, QStringLiteral("DATA"), QStringLiteral("Data Vencimento"));
    for (const char* typed : { "31022023", "31/02/2023", "1042023", "10/04/23", "10-04-2023" }) {
        data_->setFocus();
        data_->lineEdit()->selectAll();
        QTest::keyClicks(data_->lineEdit(), QString::fromLatin1(typed));
        QTest::keyClick(data_->lineEdit(), Qt::Key_Tab);
        EXPECT_EQ(stored().toString(), QStringLiteral("2024-01-31")) << typed;
        EXPECT_EQ(data_->text(), QString::fromLatin1(typed));
        EXPECT_TRUE(data_->lineEdit()->hasFocus()) << typed;
    }
    ASSERT_EQ(dialogos->shown.size(), 5);
    EXPECT_EQ(dialogos->shown.front().text,
        QStringLiteral("\"31022023\" não é uma data válida para o campo \"Data Vencimento\". Digite a data como "
                       "dd/mm/aaaa."));
    EXPECT_EQ(ds_->state(), kdb::Dataset::State::Browse);
    EXPECT_THROW(binder_->commit(data_), dialogs::SilentAbort) << "a save stops at the field";
    EXPECT_EQ(stored().toString(), QStringLiteral("2024-01-31"));
    data_->setDate(QDate(2024, 1, 31)); // the window closes with a date, not with the bad text
}

// A click into a filled editor selects its date: typed digits replace it
// (the editor is full, it would take none). Ctrl+A selects it too.
TEST_F(DateTyping, TypingAfterAClickOrCtrlAReplacesTheDate)
{
    nome_->setFocus();
    QTest::mouseClick(data_->lineEdit(), Qt::LeftButton, {}, QPoint(4, data_->lineEdit()->height() / 2));
    ASSERT_TRUE(data_->lineEdit()->hasFocus());
    QTest::keyClicks(data_->lineEdit(), QStringLiteral("28022023"));
    EXPECT_EQ(data_->text(), QStringLiteral("28022023"));
    QTest::mouseClick(data_->lineEdit(), Qt::LeftButton, {}, QPoint(4, data_->lineEdit()->height() / 2));
    QTest::keyClick(data_->lineEdit(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(data_->lineEdit(), QStringLiteral("01032023"));
    QTest::keyClick(data_->lineEdit(), Qt::Key_Tab);
    EXPECT_EQ(stored().toString(), QStringLiteral("2023-03-01"));
}

TEST_F(DateTyping, CalendarOpensAtTheReferenceMonthAndWritesThePickedDay)
{
    QTest::keyClick(data_->lineEdit(), Qt::Key_Delete);
    QTest::keyClick(data_->lineEdit(), Qt::Key_Tab);
    data_->setReferenceDate([] { return QDate(2023, 3, 31); });
    data_->calendarButton()->click();
    ASSERT_NE(data_->calendar(), nullptr);
    EXPECT_EQ(data_->calendar()->yearShown(), 2023);
    EXPECT_EQ(data_->calendar()->monthShown(), 3);
    emit data_->calendar()->clicked(QDate(2023, 4, 10));
    EXPECT_EQ(stored().toString(), QStringLiteral("2023-04-10"));
    EXPECT_EQ(data_->text(), QStringLiteral("10/04/2023"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(data_->calendar(), nullptr) << "the calendar closed";

    data_->calendarButton()->click();
    ASSERT_NE(data_->calendar(), nullptr);
    EXPECT_EQ(data_->calendar()->monthShown(), 4) << "a date in the editor wins over the reference";
    EXPECT_EQ(data_->calendar()->selectedDate(), QDate(2023, 4, 10));
}

TEST(DateEditorCalendar, OpensAtTodayWithoutReferenceAndSpeaksTheDefaultLocale)
{
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    {
        DateEditor editor;
        editor.show();
        editor.showCalendar();
        ASSERT_NE(editor.calendar(), nullptr);
        EXPECT_EQ(editor.calendar()->monthShown(), QDate::currentDate().month());
        EXPECT_EQ(editor.calendar()->locale().monthName(4), QStringLiteral("abril"));
        editor.setReadOnly(true);
        EXPECT_FALSE(editor.calendarButton()->isEnabled());
        EXPECT_TRUE(editor.lineEdit()->isReadOnly());
    }
    QLocale::setDefault(before);
}

// Without a binder too, a date typed without its slashes is shown whole once
// the editor is left; text that is no date stays as typed.
TEST(DateEditorAlone, LeavingShowsATypedDateWhole)
{
    QWidget janela;
    auto* layout = new QVBoxLayout(&janela);
    auto* editor = new DateEditor(&janela);
    auto* proximo = new QLineEdit(&janela);
    layout->addWidget(editor);
    layout->addWidget(proximo);
    janela.show();
    janela.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
    const struct {
        const char* digitado;
        const char* mostrado;
    } casos[] = {{"28022015", "28/02/2015"}, {"1/3/2015", "01/03/2015"}, {"31022015", "31022015"}, {"ontem", "ontem"}};
    for (const auto& c : casos) {
        editor->lineEdit()->setFocus();
        editor->lineEdit()->selectAll();
        QTest::keyClicks(editor->lineEdit(), QString::fromLatin1(c.digitado));
        QTest::keyClick(editor->lineEdit(), Qt::Key_Tab);
        EXPECT_TRUE(proximo->hasFocus()) << c.digitado;
        EXPECT_EQ(editor->text(), QString::fromLatin1(c.mostrado)) << c.digitado;
    }
}
