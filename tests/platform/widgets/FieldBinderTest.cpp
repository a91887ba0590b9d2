#include "MemoryTable.h"

#include <widgets/FieldBinder.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

using widgets::FieldBinder;

class FieldBinderTest : public MemoryTable {
protected:
    void SetUp() override
    {
        MemoryTable::SetUp();
        window_ = std::make_unique<QWidget>();
        nome_ = new QLineEdit(window_.get());
        valor_ = new QLineEdit(window_.get());
        data_ = new QDateEdit(window_.get());
        memo_ = new QPlainTextEdit(window_.get());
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
    QDateEdit* data_ = nullptr;
    QPlainTextEdit* memo_ = nullptr;
    FieldBinder* binder_ = nullptr;
};

TEST_F(FieldBinderTest, ControlsShowTheCurrentRow)
{
    EXPECT_EQ(nome_->text(), QStringLiteral("beta"));
    EXPECT_EQ(valor_->text(), QStringLiteral("1.234,50"));
    EXPECT_EQ(data_->date(), QDate(2024, 1, 31));
    ds_->moveTo(2);
    EXPECT_EQ(nome_->text(), QStringLiteral("gama"));
    EXPECT_EQ(valor_->text(), QString());
    EXPECT_EQ(data_->text().trimmed(), QString());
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
