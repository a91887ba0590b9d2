#include "MemoryTable.h"

#include <dialogs/ScriptedDialogs.h>
#include <widgets/DbGrid.h>
#include <widgets/DbGridFooter.h>

#include <QFontMetrics>
#include <QHeaderView>
#include <QLineEdit>

using widgets::DbGrid;
using widgets::DbGridColumn;

class DbGridTest : public MemoryTable {
protected:
    void SetUp() override
    {
        MemoryTable::SetUp();
        grid_ = std::make_unique<DbGrid>();
        grid_->setDataset(ds_.get());
        DbGridColumn id = DbGridColumn::field(QStringLiteral("ID"), QStringLiteral("Código"), 60);
        id.footer = DbGridColumn::Footer::Count;
        id.footerFormat = QStringLiteral("Total:,0");
        DbGridColumn valor = DbGridColumn::field(
            QStringLiteral("VALOR"), QStringLiteral("Valor"), 90, QStringLiteral("#,##0.00"));
        valor.footer = DbGridColumn::Footer::Sum;
        grid_->setColumns({ id, DbGridColumn::field(QStringLiteral("NOME"), QStringLiteral("Nome")), valor,
            DbGridColumn::field(QStringLiteral("DATA"), QStringLiteral("Data")) });
        grid_->resize(400, 200);
        grid_->show();
    }
    void TearDown() override
    {
        grid_.reset();
        MemoryTable::TearDown();
    }
    QString shown(int row, int col) const { return grid_->model()->index(row, col).data().toString(); }

    std::unique_ptr<DbGrid> grid_;
};

TEST_F(DbGridTest, ColumnsShowCaptionsAndFormats)
{
    EXPECT_EQ(grid_->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Código"));
    EXPECT_EQ(grid_->columnWidth(0), 60);
    EXPECT_EQ(shown(0, 2), QStringLiteral("1.234,50"));
    EXPECT_EQ(shown(1, 2), QStringLiteral("10,25"));
    EXPECT_EQ(shown(2, 2), QString());
    EXPECT_EQ(shown(0, 3), QStringLiteral("31/01/2024"));
    EXPECT_EQ(grid_->fieldOf(1), QStringLiteral("NOME"));
    EXPECT_EQ(grid_->columnOf(QStringLiteral("valor")), 2);
}

// A width too small for its caption is widened to what the caption needs, so
// no header is cut; a width that holds it stays as given.
TEST_F(DbGridTest, ColumnIsNeverNarrowerThanItsCaption)
{
    grid_->setColumns({ DbGridColumn::field(QStringLiteral("ID"), QStringLiteral("Documento Arrecadação"), 40),
        DbGridColumn::field(QStringLiteral("NOME"), QStringLiteral("Nome"), 200) });
    const QFontMetrics fm(grid_->horizontalHeader()->font());
    EXPECT_GT(grid_->columnWidth(0), fm.horizontalAdvance(QStringLiteral("Documento Arrecadação")));
    EXPECT_EQ(grid_->columnWidth(1), 200);
}

TEST_F(DbGridTest, TitleClickSortsTheDatasetAndTogglesTheDirection)
{
    grid_->clickTitle(1);
    EXPECT_EQ(column(1), (QStringList { "alfa", "beta", "gama" }));
    EXPECT_EQ(grid_->sortColumn(), 1);
    EXPECT_EQ(grid_->sortOrder(), Qt::AscendingOrder);
    grid_->clickTitle(1);
    EXPECT_EQ(column(1), (QStringList { "gama", "beta", "alfa" }));
    EXPECT_EQ(grid_->sortOrder(), Qt::DescendingOrder);
    // Null sorts first ascending.
    grid_->clickTitle(2);
    EXPECT_EQ(column(2).first(), QString());
    EXPECT_EQ(shown(1, 2), QStringLiteral("10,25"));
}

TEST_F(DbGridTest, OwnerCanTakeTitleClicksOver)
{
    grid_->setSortOnTitleClick(false);
    int clicked = -1;
    QObject::connect(grid_.get(), &DbGrid::titleClicked, [&](int c) { clicked = c; });
    grid_->clickTitle(1);
    EXPECT_EQ(clicked, 1);
    EXPECT_EQ(column(1), (QStringList { "beta", "alfa", "gama" }));
}

TEST_F(DbGridTest, CurrentRowFollowsBothWays)
{
    ds_->moveTo(2);
    EXPECT_EQ(grid_->currentIndex().row(), 2);
    grid_->setCurrentIndex(grid_->model()->index(1, 1));
    EXPECT_EQ(ds_->recNo(), 1);
    ds_->refresh(QStringLiteral("ID"));
    EXPECT_EQ(ds_->recNo(), 1);
    EXPECT_EQ(grid_->currentIndex().row(), 1);
    ds_->insert();
    EXPECT_EQ(grid_->model()->rowCount(), 4);
    EXPECT_EQ(grid_->currentIndex().row(), ds_->recNo());
    ds_->cancel();
    EXPECT_EQ(grid_->model()->rowCount(), 3);
}

TEST_F(DbGridTest, EditsWriteThroughTheDataset)
{
    QAbstractItemModel* m = grid_->model();
    EXPECT_TRUE(m->setData(m->index(1, 2), QStringLiteral("1.000,5")));
    EXPECT_EQ(ds_->recNo(), 1);
    EXPECT_EQ(ds_->state(), kdb::Dataset::State::Edit);
    EXPECT_DOUBLE_EQ(ds_->field(QStringLiteral("VALOR")).asDouble(), 1000.5);
    // Text that is not a number keeps the cell's value, with a message naming the column.
    dialogs::ScopedScriptedDialogs dialogos;
    EXPECT_FALSE(m->setData(m->index(1, 2), QStringLiteral("mil")));
    EXPECT_FALSE(m->setData(m->index(1, 2), QStringLiteral("2500.75")));
    EXPECT_DOUBLE_EQ(ds_->field(QStringLiteral("VALOR")).asDouble(), 1000.5);
    ASSERT_EQ(dialogos->shown.size(), 2);
    EXPECT_TRUE(dialogos->shown[1].text.startsWith(
        QStringLiteral("\"2500.75\" não é um valor válido para o campo \"Valor\".")))
        << dialogos->shown[1].text.toStdString();
    EXPECT_TRUE(m->setData(m->index(1, 3), QStringLiteral("01/03/2024")));
    EXPECT_EQ(ds_->field(QStringLiteral("DATA")).asString(), QStringLiteral("2024-03-01"));
    EXPECT_TRUE(m->setData(m->index(1, 1), QStringLiteral("O'Brien; DROP TABLE ITEM; --")));
    ds_->post();
    ds_->applyUpdates();
    ds_->commitUpdates();
    EXPECT_EQ(conn_.selectValue(QStringLiteral("SELECT NOME FROM ITEM WHERE ID = 2")).toString(),
        QStringLiteral("O'Brien; DROP TABLE ITEM; --"));
    EXPECT_EQ(conn_.selectValue(QStringLiteral("SELECT COUNT(*) FROM ITEM")).toInt(), 3);
}

TEST_F(DbGridTest, OpenEditorIsPostedOnDemand)
{
    const QModelIndex cell = grid_->model()->index(0, 1);
    grid_->setCurrentIndex(cell);
    grid_->edit(cell);
    auto* editor = grid_->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->setText(QStringLiteral("delta"));
    EXPECT_TRUE(grid_->postEditor());
    EXPECT_EQ(ds_->field(QStringLiteral("NOME")).asString(), QStringLiteral("delta"));
    EXPECT_FALSE(grid_->postEditor());
}

TEST_F(DbGridTest, ReadOnlyGridRefusesEdits)
{
    grid_->setReadOnly(true);
    EXPECT_FALSE(grid_->model()->setData(grid_->model()->index(0, 1), QStringLiteral("x")));
    EXPECT_EQ(ds_->state(), kdb::Dataset::State::Browse);
}

TEST_F(DbGridTest, FootersCountAndSum)
{
    EXPECT_TRUE(grid_->hasFooter());
    EXPECT_EQ(grid_->footerText(0), QStringLiteral("Total:3"));
    EXPECT_EQ(grid_->footerText(1), QString());
    EXPECT_EQ(grid_->footerText(2), QStringLiteral("1.244,75"));
    ds_->moveTo(2);
    ds_->setField(QStringLiteral("VALOR"), 0.25);
    ds_->post();
    EXPECT_EQ(grid_->footerText(2), QStringLiteral("1.245,00"));
    ds_->append();
    EXPECT_EQ(grid_->footerText(0), QStringLiteral("Total:4"));
    // The footer row stands at the bottom of the rows' area, and every row can be
    // scrolled above it.
    auto* footer = grid_->findChild<widgets::DbGridFooter*>();
    ASSERT_NE(footer, nullptr);
    EXPECT_TRUE(footer->isVisibleTo(grid_.get()));
    EXPECT_GT(footer->height(), 0);
    EXPECT_EQ(footer->geometry().bottom(), grid_->viewport()->geometry().bottom());
    for (int i = 0; i < 20; ++i)
        ds_->append();
    ds_->post();
    grid_->scrollToBottom();
    const QRect last = grid_->visualRect(grid_->model()->index(ds_->rowCount() - 1, 0));
    EXPECT_LE(last.bottom(), grid_->viewport()->height() - footer->height());
}
