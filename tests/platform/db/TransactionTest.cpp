// "Start only when none is active": the RAII transaction over a connection.
#include "DbFixture.h"

#include <db/Savepoint.h>
#include <db/Transaction.h>

#include <support/TempDir.h>

#include <QFile>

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

// Two connections on one file: a transaction started here holds the write
// lock from its start; Mode::Write makes a caller's read-only transaction take
// it; neither can while the other connection writes (DbError busy()).
TEST(TransactionWriteLock, HeldBeforeTheFirstRead)
{
    TempDir dir;
    const QByteArray file = QFile::encodeName(dir.file(QStringLiteral("t.db")));
    sqlite3* a = nullptr;
    sqlite3* b = nullptr;
    ASSERT_EQ(sqlite3_open(file.constData(), &a), SQLITE_OK);
    ASSERT_EQ(sqlite3_open(file.constData(), &b), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(a, "PRAGMA journal_mode=WAL; CREATE TABLE T (ID INTEGER); PRAGMA user_version = 7",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    const auto bEscreve = [&] {
        const int rc = sqlite3_exec(b, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        if (rc == SQLITE_OK)
            sqlite3_exec(b, "ROLLBACK", nullptr, nullptr, nullptr);
        return rc == SQLITE_OK;
    };
    {
        kdb::Connection c;
        c.adopt(a);
        {
            kdb::Transaction t(c);
            EXPECT_TRUE(c.holdsWriteLock());
            EXPECT_FALSE(bEscreve());
        }
        c.execute(QStringLiteral("BEGIN")); // a caller's deferred transaction that has read
        c.selectValue(QStringLiteral("SELECT COUNT(*) FROM T"));
        EXPECT_FALSE(c.holdsWriteLock());
        {
            kdb::Transaction joined(c);
            EXPECT_FALSE(c.holdsWriteLock());
            kdb::Transaction t(c, kdb::Transaction::Mode::Write);
            EXPECT_FALSE(t.startedHere());
            EXPECT_TRUE(c.holdsWriteLock());
            EXPECT_FALSE(bEscreve());
        }
        EXPECT_FALSE(c.inTransaction());
        EXPECT_EQ(c.selectValue(QStringLiteral("PRAGMA user_version")).toInt(), 7);

        ASSERT_EQ(sqlite3_exec(b, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
        try {
            kdb::Transaction t(c, kdb::Transaction::Mode::Write);
            ADD_FAILURE() << "took the lock the other connection holds";
        } catch (const kdb::DbError& e) {
            EXPECT_TRUE(e.busy()) << e.databaseText().toStdString();
        }
        EXPECT_FALSE(c.inTransaction());
        c.execute(QStringLiteral("BEGIN"));
        c.selectValue(QStringLiteral("SELECT COUNT(*) FROM T"));
        EXPECT_THROW(kdb::Transaction(c, kdb::Transaction::Mode::Write), kdb::DbError);
        c.execute(QStringLiteral("ROLLBACK"));
        sqlite3_exec(b, "ROLLBACK", nullptr, nullptr, nullptr);
        c.dropHandle();
    }
    sqlite3_close_v2(a);
    sqlite3_close_v2(b);
}

// A savepoint keeps its rows when released or left normally, drops them when
// left by an exception, and joins the caller's transaction.
TEST_F(TransactionTest, SavepointKeepsItsRowsUnlessLeftByAnException)
{
    {
        kdb::Savepoint s(db(), QStringLiteral("S1"));
        insert(20);
        s.release();
    }
    {
        kdb::Savepoint s(db(), QStringLiteral("S2"));
        insert(21);
    }
    try {
        kdb::Savepoint s(db(), QStringLiteral("S3"));
        insert(22);
        throw std::runtime_error("x");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(db().inTransaction());
    EXPECT_TRUE(has(20));
    EXPECT_TRUE(has(21));
    EXPECT_FALSE(has(22));
    // inside the caller's transaction: its rows go with the caller's
    {
        kdb::Transaction t(db());
        {
            kdb::Savepoint s(db(), QStringLiteral("S4"));
            insert(23);
            s.release();
        }
        EXPECT_TRUE(db().inTransaction());
    }
    EXPECT_FALSE(has(23));
}

} // namespace
