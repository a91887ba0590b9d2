// Opening database files: the schema on a new file, the settings of every
// connection, and clear errors for paths that cannot hold a database.
#include "ErpHandle.h"

#include <erp/routines/Session.h>
#include <support/TempDir.h>

#include <QDir>
#include <QFile>

#include <db/DbError.h>

#include <gtest/gtest.h>

namespace {

QString openError(const QString& path, bool create = true)
{
    const std::size_t sessions = erp::sessionCount();
    try {
        sqlite3* h = erp::openDatabase(path, create);
        sqlite3_close_v2(h);
    } catch (const erp::ErpError& e) {
        EXPECT_EQ(erp::sessionCount(), sessions) << "the failed handle was closed";
        EXPECT_STREQ(e.what(), e.text().toUtf8().constData());
        return e.text();
    }
    return {};
}

TEST(ErpOpenDatabase, NewFileGetsTheSchemaAndKeepsItsData)
{
    TempDir dir;
    const QString file = dir.file(QStringLiteral("korva.db"));
    {
        ErpHandle e(file);
        EXPECT_EQ(e.text(QStringLiteral("PRAGMA journal_mode")), QStringLiteral("wal"));
        EXPECT_EQ(e.value(QStringLiteral("PRAGMA foreign_keys")).toInt(), 1);
        EXPECT_EQ(e.value(QStringLiteral("SELECT COUNT(*) FROM DUAL")).toInt(), 1);
        e.exec(QStringLiteral("INSERT INTO KORVA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'Matriz')"));
    }
    ErpHandle again(file);
    EXPECT_EQ(again.text(QStringLiteral("SELECT RAZAO_SOCIAL FROM KORVA_FIS.EMPRESA")), QStringLiteral("Matriz"));
    EXPECT_EQ(again.value(QStringLiteral("SELECT COUNT(*) FROM DUAL")).toInt(), 1);
}

// A second user holds a write transaction (BEGIN IMMEDIATE): opening a
// current file still works, since it writes nothing; the first write then
// reports a busy database. A file whose schema is older runs the scripts once.
TEST(ErpOpenDatabase, CurrentFileOpensWithoutWritingWhileAnotherUserWrites)
{
    TempDir dir;
    const QString file = dir.file(QStringLiteral("korva.db"));
    sqlite3_close_v2(erp::openDatabase(file));
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(file).constData(), &other, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    const auto versao = [&] {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(other, "PRAGMA user_version", -1, &st, nullptr);
        sqlite3_step(st);
        const int v = sqlite3_column_int(st, 0);
        sqlite3_finalize(st);
        return v;
    };
    EXPECT_EQ(versao(), erp::schemaVersion());
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    {
        ErpHandle e(file);
        EXPECT_EQ(e.value(QStringLiteral("SELECT COUNT(*) FROM DUAL")).toInt(), 1);
        sqlite3_busy_timeout(e.handle(), 50); // the wait itself is not what is tested
        try {
            e.exec(QStringLiteral("INSERT INTO KORVA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'Matriz')"));
            ADD_FAILURE() << "the write went through";
        } catch (const kdb::DbError& err) {
            EXPECT_TRUE(err.busy()) << err.databaseText().toStdString();
        }
    }
    ASSERT_EQ(sqlite3_exec(other, "COMMIT; PRAGMA user_version = 7", nullptr, nullptr, nullptr), SQLITE_OK);
    {
        ErpHandle e(file);
        EXPECT_EQ(e.value(QStringLiteral("PRAGMA user_version")).toInt(), erp::schemaVersion());
        EXPECT_EQ(e.value(QStringLiteral("SELECT COUNT(*) FROM DUAL")).toInt(), 1);
    }
    sqlite3_close_v2(other);
}

TEST(ErpOpenDatabase, MissingFolder)
{
    TempDir dir;
    const QString path = dir.file(QStringLiteral("nao/existe/korva.db"));
    const QString text = openError(path);
    EXPECT_TRUE(text.startsWith(QStringLiteral("A pasta do banco de dados não existe: "))) << text.toStdString();
    EXPECT_TRUE(text.contains(dir.file(QStringLiteral("nao/existe")))) << text.toStdString();
    EXPECT_FALSE(QDir(dir.file(QStringLiteral("nao"))).exists());
}

TEST(ErpOpenDatabase, PathThatIsAFolder)
{
    TempDir dir;
    ASSERT_TRUE(QDir().mkpath(dir.file(QStringLiteral("pasta.db"))));
    const QString text = openError(dir.file(QStringLiteral("pasta.db")));
    EXPECT_TRUE(text.startsWith(QStringLiteral("O caminho do banco de dados é uma pasta: "))) << text.toStdString();
}

TEST(ErpOpenDatabase, FileThatIsNotADatabaseStaysUntouched)
{
    TempDir dir;
    const QString path = dir.file(QStringLiteral("lixo.db"));
    QByteArray garbage;
    for (int i = 0; i < 4096; ++i)
        garbage.append(char((i * 131 + 7) % 256));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(garbage);
    }
    const QString text = openError(path);
    EXPECT_TRUE(text.startsWith(QStringLiteral("Não foi possível abrir o banco de dados ") + path))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("not a database"))) << text.toStdString();
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), garbage);
}

TEST(ErpOpenDatabase, MissingFileWithoutCreate)
{
    TempDir dir;
    const QString path = dir.file(QStringLiteral("korva.db"));
    EXPECT_TRUE(openError(path, false).startsWith(QStringLiteral("Banco de dados não encontrado: ")));
    EXPECT_FALSE(QFile::exists(path));
}

} // namespace
