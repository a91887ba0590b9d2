// "Start only when none is active": the RAII transaction over a connection.
#include "DbFixture.h"

#include <db/Transaction.h>

namespace {

class TransactionTest : public DbFixture {
protected:
    void insert(int id) { db().execute(QStringLiteral("INSERT INTO T (ID, NOME) VALUES (:ID, 'x')"), {{QStringLiteral("ID"), id}}); }
    bool has(int id) { return count(QStringLiteral("SELECT COUNT(*) FROM T WHERE ID = %1").arg(id)) == 1; }
};

TEST_F(TransactionTest, StartsOnlyWhenNoneIsActive)
{
    kdb::Transaction outer(db());
    EXPECT_TRUE(outer.startedHere());
    EXPECT_TRUE(db().inTransaction());
    kdb::Transaction inner(db());
    EXPECT_FALSE(inner.startedHere());
}

TEST_F(TransactionTest, CommitCommitsTheActiveTransaction)
{
    {
        kdb::Transaction t(db());
        insert(10);
        t.commit();
    }
    EXPECT_FALSE(db().inTransaction());
    EXPECT_TRUE(has(10));
    // one the caller began
    db().startTransaction();
    insert(11);
    {
        kdb::Transaction t(db());
        EXPECT_FALSE(t.startedHere());
        t.commit();
    }
    EXPECT_FALSE(db().inTransaction());
    EXPECT_TRUE(has(11));
}

TEST_F(TransactionTest, ScopeExitWithoutCommitRollsBack)
{
    {
        kdb::Transaction t(db());
        insert(10);
    }
    EXPECT_FALSE(db().inTransaction());
    EXPECT_FALSE(has(10));
    try {
        kdb::Transaction t(db());
        insert(12);
        throw std::runtime_error("falha");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(has(12));
}

TEST_F(TransactionTest, SecondCommitThrows)
{
    kdb::Transaction t(db());
    insert(10);
    t.commit();
    EXPECT_THROW(t.commit(), kdb::DbError);
    EXPECT_TRUE(has(10));
}

TEST_F(TransactionTest, RollbackEndsItAndIsQuietTwice)
{
    kdb::Transaction t(db());
    insert(10);
    t.rollback();
    t.rollback();
    EXPECT_FALSE(db().inTransaction());
    EXPECT_FALSE(has(10));
    EXPECT_THROW(t.commit(), kdb::DbError);
}

TEST_F(TransactionTest, FailedCommitIsRolledBackAtScopeExit)
{
    script(QStringLiteral("CREATE TABLE PAI (ID INTEGER PRIMARY KEY);"
                          "CREATE TABLE FILHO (PAI_ID INTEGER REFERENCES PAI (ID) DEFERRABLE INITIALLY DEFERRED);"));
    {
        kdb::Transaction t(db());
        insert(10);
        db().execute(QStringLiteral("INSERT INTO FILHO VALUES (7)")); // checked at COMMIT
        EXPECT_THROW(t.commit(), kdb::DbError);
        EXPECT_TRUE(db().inTransaction());
    }
    EXPECT_FALSE(db().inTransaction());
    EXPECT_FALSE(has(10));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM FILHO")), 0);
}

} // namespace
