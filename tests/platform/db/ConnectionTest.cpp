// The connection: adopting the host's handle, logging in by itself with the
// after-connect steps, dropping the handle, and its parameter lines.
#include <db/Connection.h>
#include <db/Query.h>
#include <erp/ErpDatabase.h>
#include <textfile/AnsiTextFile.h>

#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

TEST(Connection, AdoptRunsNoAfterConnect)
{
    sqlite3* h = erp::openMemoryDatabase();
    int afterConnect = 0;
    {
        kdb::Connection c;
        c.setAfterConnect([&](kdb::Connection&) { ++afterConnect; });
        c.adopt(h);
        EXPECT_EQ(c.handle(), h);
        EXPECT_FALSE(c.ownsHandle());
        EXPECT_EQ(c.selectValue(QStringLiteral("SELECT COUNT(*) FROM DUAL")).toInt(), 1);
    }
    EXPECT_EQ(afterConnect, 0);
    // the handle stays the owner's
    EXPECT_EQ(sqlite3_close(h), SQLITE_OK);
}

TEST(Connection, LogsInByItselfAndRunsAfterConnectOnce)
{
    kdb::Connection c;
    int logins = 0;
    int afterConnect = 0;
    c.setLoginHandler([&](const kdb::Connection&) {
        ++logins;
        return erp::openMemoryDatabase();
    });
    c.setAfterConnect([&](kdb::Connection& conn) {
        ++afterConnect;
        // statements of the after-connect steps use the new handle, no second login
        conn.execute(QStringLiteral("SELECT KORVA.PKG_KORVA.SET_EMPRESA(:E)"), {{QStringLiteral("E"), 2}});
    });
    EXPECT_FALSE(c.hasHandle());
    EXPECT_EQ(c.selectValue(QStringLiteral("SELECT KORVA.PKG_KORVA.GET_EMPRESA FROM DUAL")).toInt(), 2);
    c.selectValue(QStringLiteral("SELECT 1"));
    EXPECT_EQ(logins, 1);
    EXPECT_EQ(afterConnect, 1);
    EXPECT_TRUE(c.ownsHandle());
    // after dropping it, the next statement logs in again
    c.dropHandle();
    EXPECT_FALSE(c.hasHandle());
    c.selectValue(QStringLiteral("SELECT 1"));
    EXPECT_EQ(logins, 2);
    EXPECT_EQ(afterConnect, 2);
}

TEST(Connection, FailingAfterConnectDropsTheNewHandle)
{
    kdb::Connection c;
    bool fail = true;
    c.setLoginHandler([](const kdb::Connection&) { return erp::openMemoryDatabase(); });
    c.setAfterConnect([&](kdb::Connection& conn) {
        conn.execute(QStringLiteral("SELECT 1"));
        if (fail)
            throw kdb::DbError(QStringLiteral("sem papel"));
    });
    EXPECT_THROW(c.handle(), kdb::DbError);
    EXPECT_FALSE(c.hasHandle());
    fail = false;
    EXPECT_NE(c.handle(), nullptr);
}

TEST(Connection, WithoutHandleOrLoginThrows)
{
    kdb::Connection c;
    EXPECT_THROW(c.handle(), kdb::DbError);
    c.setLoginHandler([](const kdb::Connection&) { return nullptr; });
    EXPECT_THROW(c.selectValue(QStringLiteral("SELECT 1")), kdb::DbError);
}

TEST(Connection, DropHandleClosesOpenQueries)
{
    sqlite3* h = erp::openMemoryDatabase();
    kdb::Connection c;
    c.adopt(h);
    kdb::Query q(c, QStringLiteral("SELECT CODIGO_EMPRESA FROM KORVA_FIS.EMPRESA"));
    q.open();
    EXPECT_TRUE(q.isOpen());
    c.dropHandle();
    EXPECT_FALSE(q.isOpen());
    EXPECT_TRUE(q.eof());
    EXPECT_FALSE(c.hasHandle());
    // no statement of the query keeps the owner's handle from closing
    EXPECT_EQ(sqlite3_close(h), SQLITE_OK);
    // a new handle: the query prepares again on it
    sqlite3* h2 = erp::openMemoryDatabase();
    erp::execScript(h2, QStringLiteral("INSERT INTO \"KORVA_FIS.EMPRESA\" (CODIGO_EMPRESA) VALUES (7)"));
    c.adopt(h2);
    q.open();
    EXPECT_EQ(q.value(0).toInt(), 7);
    c.dropHandle();
    EXPECT_EQ(sqlite3_close(h2), SQLITE_OK);
}

TEST(Connection, CloseDatasetsClosesEveryQuery)
{
    sqlite3* h = erp::openMemoryDatabase();
    {
        kdb::Connection c;
        c.adopt(h);
        kdb::Query a(c, QStringLiteral("SELECT 1"));
        kdb::Query b(c, QStringLiteral("SELECT 2"));
        a.open();
        b.open();
        c.closeDatasets();
        EXPECT_FALSE(a.isOpen());
        EXPECT_FALSE(b.isOpen());
        b.open();
        EXPECT_EQ(b.value(0).toInt(), 2);
    }
    EXPECT_EQ(sqlite3_close(h), SQLITE_OK);
}

TEST(Connection, ParamLookupByName)
{
    kdb::Connection c;
    c.setParams({QStringLiteral("USER NAME=FISCAL"), QStringLiteral("database name=/dados/korva.db?x=1"),
                 QStringLiteral("VAZIO="), QStringLiteral("SEM IGUAL")});
    EXPECT_EQ(c.param(QStringLiteral("user name")), QStringLiteral("FISCAL"));
    EXPECT_EQ(c.param(QStringLiteral("DATABASE NAME")), QStringLiteral("/dados/korva.db?x=1"));
    EXPECT_EQ(c.param(QStringLiteral("VAZIO")), QString());
    EXPECT_EQ(c.param(QStringLiteral("SEM IGUAL")), QString());
    EXPECT_EQ(c.param(QStringLiteral("NADA")), QString());
    EXPECT_EQ(c.params().size(), 4);
}

} // namespace

namespace {

// No file written by the process may replace a database the connection has
// open: its main file, the files beside it and the attached ones.
TEST(Connection, TheFilesItHasOpenAreNoTargetForAWrittenFile)
{
    const QTemporaryDir dir;
    const QString banco = dir.filePath(QStringLiteral("korva.db"));
    const QString anexo = dir.filePath(QStringLiteral("anexo.db"));
    sqlite3* h = erp::openDatabase(banco);
    ASSERT_NE(h, nullptr);
    const auto recusado = [](const QString& alvo) {
        AnsiTextFile f(alvo);
        try {
            f.open();
            return false;
        } catch (const TextFileError&) {
            return true;
        }
    };
    {
        kdb::Connection c;
        c.adopt(h);
        c.execute(QStringLiteral("ATTACH DATABASE :F AS anexo"), {{QStringLiteral("F"), anexo}});
        for (const QString& alvo : {banco, banco + QStringLiteral("-wal"), banco + QStringLiteral("-shm"),
                                    banco + QStringLiteral("-journal"), anexo})
            EXPECT_TRUE(recusado(alvo)) << alvo.toStdString();
        EXPECT_FALSE(recusado(dir.filePath(QStringLiteral("korva.txt"))));
        c.execute(QStringLiteral("DETACH DATABASE anexo"));
    }
    // The connection gone, its files are ordinary files again.
    EXPECT_FALSE(recusado(anexo));
    EXPECT_EQ(sqlite3_close(h), SQLITE_OK);
}

} // namespace
