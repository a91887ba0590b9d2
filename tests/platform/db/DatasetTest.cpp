// Datasets over table T: editing in memory, cached updates applied through
// update SQL with :COL and :OLD_COL, failures that keep the cache, refresh.
#include "DbFixture.h"

#include <stdexcept>

#include <db/Dataset.h>
#include <db/Query.h>
#include <db/Transaction.h>

namespace {

class DatasetTest : public DbFixture {
protected:
    void SetUp() override
    {
        DbFixture::SetUp();
        ds = std::make_unique<kdb::Dataset>(db(), QStringLiteral("SELECT ID, NOME, VALOR FROM T ORDER BY ID"));
        ds->setUpdateSql({QStringLiteral("UPDATE T SET ID = :ID, NOME = :NOME, VALOR = :VALOR WHERE ID = :OLD_ID"),
                          QStringLiteral("INSERT INTO T (ID, NOME, VALOR) VALUES (:ID, :NOME, :VALOR)"),
                          QStringLiteral("DELETE FROM T WHERE ID = :OLD_ID")});
        ds->open();
    }
    void TearDown() override
    {
        ds.reset();
        DbFixture::TearDown();
    }

    // The table as "ID:NOME" in key order.
    QStringList table()
    {
        QStringList out;
        kdb::Query q(db(), QStringLiteral("SELECT ID, NOME FROM T ORDER BY ID"));
        for (q.open(); !q.eof(); q.next())
            out << q.value(0).toString() + u':' + q.value(1).toString();
        return out;
    }
    QStringList rows()
    {
        QStringList out;
        for (int r = 0; r < ds->rowCount(); ++r)
            out << ds->value(r, 0).toString() + u':' + ds->value(r, 1).toString();
        return out;
    }
    // Edits row 1 (key changed too), inserts 10 and deletes 3.
    void makeChanges()
    {
        ASSERT_TRUE(ds->locate(QStringLiteral("ID"), 1));
        ds->setField(QStringLiteral("ID"), 11);
        ds->setField(QStringLiteral("nome"), QStringLiteral("onze"));
        ds->post();
        ds->append();
        ds->setField(QStringLiteral("ID"), 10);
        ds->setField(QStringLiteral("NOME"), QStringLiteral("dez"));
        ds->post();
        ASSERT_TRUE(ds->locate(QStringLiteral("ID"), 3));
        ds->deleteRow();
    }

    std::unique_ptr<kdb::Dataset> ds;
};

TEST_F(DatasetTest, OpensOnTheFirstRowWithFieldsByName)
{
    EXPECT_EQ(ds->rowCount(), 3);
    EXPECT_EQ(ds->recNo(), 0);
    EXPECT_EQ(ds->field(QStringLiteral("nome")).asString(), QStringLiteral("um"));
    ds->last();
    EXPECT_DOUBLE_EQ((*ds)[QStringLiteral("VALOR")].asDouble(), 3.5);
    ds->next();
    EXPECT_TRUE(ds->eof());
    EXPECT_THROW(ds->field(QStringLiteral("NADA")), kdb::DbError);
}

TEST_F(DatasetTest, AppliesEditsInsertsAndDeletesThroughUpdateSql)
{
    makeChanges();
    EXPECT_TRUE(ds->updatesPending());
    EXPECT_EQ(table(), (QStringList{QStringLiteral("1:um"), QStringLiteral("2:dois"), QStringLiteral("3:tres")}));
    {
        kdb::Transaction t(db());
        ds->applyUpdates();
        t.commit();
    }
    EXPECT_EQ(table(), (QStringList{QStringLiteral("2:dois"), QStringLiteral("10:dez"), QStringLiteral("11:onze")}));
    EXPECT_TRUE(ds->updatesPending()); // until committed
    ds->commitUpdates();
    EXPECT_FALSE(ds->updatesPending());
    // the committed values are the next OLD_ values
    ASSERT_TRUE(ds->locate(QStringLiteral("ID"), 11));
    ds->setField(QStringLiteral("ID"), 12);
    ds->applyUpdates();
    ds->commitUpdates();
    EXPECT_EQ(table(), (QStringList{QStringLiteral("2:dois"), QStringLiteral("10:dez"), QStringLiteral("12:onze")}));
}

TEST_F(DatasetTest, OldValueIsTheValueWhenEditingBegan)
{
    ds->edit();
    ds->setField(QStringLiteral("NOME"), QStringLiteral("novo"));
    EXPECT_EQ(ds->oldValue(QStringLiteral("NOME")).toString(), QStringLiteral("um"));
    EXPECT_EQ(ds->field(QStringLiteral("NOME")).asString(), QStringLiteral("novo"));
    ds->cancel();
    EXPECT_EQ(ds->field(QStringLiteral("NOME")).asString(), QStringLiteral("um"));
    EXPECT_FALSE(ds->updatesPending());
}

// A refusal while a new row is filled (insert or append) leaves no row behind.
TEST_F(DatasetTest, ARefusalInOnNewRecordTakesTheRowBack)
{
    ds->onNewRecord = [](kdb::Dataset&) { throw std::runtime_error("recusado"); };
    const int antes = ds->rowCount();
    EXPECT_THROW(ds->append(), std::runtime_error);
    EXPECT_EQ(ds->rowCount(), antes);
    EXPECT_THROW(ds->insert(), std::runtime_error);
    EXPECT_EQ(ds->rowCount(), antes);
    EXPECT_FALSE(ds->updatesPending());
    ds->onNewRecord = [](kdb::Dataset& d) { d.setField(QStringLiteral("ID"), 9); };
    ds->append();
    ds->setField(QStringLiteral("NOME"), QStringLiteral("nove"));
    ds->post();
    EXPECT_EQ(ds->rowCount(), antes + 1);
}

TEST_F(DatasetTest, CancelUpdatesRestoresEveryRow)
{
    makeChanges();
    ds->cancelUpdates();
    EXPECT_FALSE(ds->updatesPending());
    QStringList r = rows();
    r.sort();
    EXPECT_EQ(r, (QStringList{QStringLiteral("1:um"), QStringLiteral("2:dois"), QStringLiteral("3:tres")}));
    ds->applyUpdates(); // nothing left to run
    EXPECT_EQ(table(), (QStringList{QStringLiteral("1:um"), QStringLiteral("2:dois"), QStringLiteral("3:tres")}));
}

TEST_F(DatasetTest, FailingUpdateThrowsAndKeepsTheCache)
{
    makeChanges();
    ds->append();
    ds->setField(QStringLiteral("ID"), 2); // duplicate key
    ds->setField(QStringLiteral("NOME"), QStringLiteral("outro dois"));
    ds->post();
    {
        kdb::Transaction t(db());
        try {
            ds->applyUpdates();
            FAIL() << "no error";
        } catch (const kdb::DbError& e) {
            EXPECT_EQ(e.databaseText(), QStringLiteral("UNIQUE constraint failed: T.ID"));
        }
    } // rolled back
    EXPECT_EQ(table(), (QStringList{QStringLiteral("1:um"), QStringLiteral("2:dois"), QStringLiteral("3:tres")}));
    EXPECT_TRUE(ds->updatesPending());
    EXPECT_EQ(ds->rowCount(), 4);
    // mend the row and apply again: the whole cache goes through
    ASSERT_TRUE(ds->locate(QStringLiteral("NOME"), QStringLiteral("outro dois")));
    ds->setField(QStringLiteral("ID"), 20);
    {
        kdb::Transaction t(db());
        ds->applyUpdates();
        t.commit();
    }
    ds->commitUpdates();
    EXPECT_EQ(table(), (QStringList{QStringLiteral("2:dois"), QStringLiteral("10:dez"), QStringLiteral("11:onze"),
                                    QStringLiteral("20:outro dois")}));
}

TEST_F(DatasetTest, MissingUpdateSqlThrows)
{
    ds->setUpdateSql({});
    ds->edit();
    ds->setField(QStringLiteral("NOME"), QStringLiteral("x"));
    EXPECT_THROW(ds->applyUpdates(), kdb::DbError);
}

TEST_F(DatasetTest, RefreshStaysOnTheCurrentKey)
{
    ASSERT_TRUE(ds->locate(QStringLiteral("ID"), 3));
    db().execute(QStringLiteral("INSERT INTO T (ID, NOME) VALUES (0, 'zero')"));
    ds->refresh(QStringLiteral("ID"));
    EXPECT_EQ(ds->rowCount(), 4);
    EXPECT_EQ(ds->recNo(), 3);
    EXPECT_EQ(ds->field(QStringLiteral("NOME")).asString(), QStringLiteral("tres"));
}

TEST_F(DatasetTest, ReopenWithOtherSqlKeepsOnlyAddedFields)
{
    ds->addField(QStringLiteral("CALCULADO"));
    ds->setSql(QStringLiteral("SELECT ID FROM T"));
    ds->open();
    EXPECT_EQ(ds->fieldNames(), (QStringList{QStringLiteral("ID"), QStringLiteral("CALCULADO")}));
}

TEST_F(DatasetTest, WithoutCachedUpdatesARefusedRowStaysInEdit)
{
    ds->setCachedUpdates(false);
    ds->edit();
    ds->setField(QStringLiteral("ID"), 2); // duplicate key
    EXPECT_THROW(ds->post(), kdb::DbError);
    EXPECT_EQ(ds->state(), kdb::Dataset::State::Edit);
    ds->cancel();
    EXPECT_FALSE(ds->updatesPending());
    db().execute(QStringLiteral("CREATE TRIGGER NO_DELETE BEFORE DELETE ON T BEGIN SELECT RAISE(ABORT, 'proibido'); END"));
    EXPECT_THROW(ds->deleteRow(), kdb::DbError);
    EXPECT_EQ(ds->rowCount(), 3);
    EXPECT_EQ(ds->field(QStringLiteral("ID")).asInt(), 1);
}

} // namespace

namespace {

// A grid that follows the dataset moves to a neighbour row when a row goes;
// by then a cancelled insert must be over, or the neighbour would be posted.
TEST_F(DatasetTest, CancelledInsertIsOverWhenItsRowIsAnnounced)
{
    ds->insert();
    ds->setField(QStringLiteral("ID"), 20);
    kdb::Dataset::State seen = kdb::Dataset::State::Insert;
    int rowsSeen = -1;
    QObject::connect(ds.get(), &kdb::Dataset::rowRemoved, [&](int) {
        seen = ds->state();
        rowsSeen = ds->rowCount();
    });
    ds->cancel();
    EXPECT_EQ(seen, kdb::Dataset::State::Browse);
    EXPECT_EQ(rowsSeen, 3);
    EXPECT_FALSE(ds->updatesPending());
}

} // namespace
