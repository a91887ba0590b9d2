// An EFD file whose path names the database the run reads is refused before
// anything is written: the database stays whole.
#include <efd/frame/EfdRun.h>
#include <erp/ErpDatabase.h>
#include <support/TempDir.h>

#include <db/Connection.h>
#include <textfile/TextFileError.h>

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

TEST(EfdTargetTest, TheDatabaseFileIsRefusedAsTheTarget)
{
    TempDir dir;
    const QString banco = dir.file(QStringLiteral("korva.db"));
    sqlite3* h = erp::openDatabase(banco);
    ASSERT_NE(h, nullptr);
    erp::execScript(h, QStringLiteral("INSERT INTO \"KORVA_FIS.EMPRESA\" (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'Matriz')"));
    {
        kdb::Connection c;
        c.adopt(h);
        for (const QString& alvo : {banco, dir.file(QStringLiteral("./korva.db-wal"))}) {
            efd::EfdRun run(c, efd::LayoutDef{},
                            {.codigoEmpresa = 1, .dataInicial = QDate(2023, 1, 1), .dataFinal = QDate(2023, 1, 31),
                             .caminhoArquivo = alvo});
            EXPECT_THROW(run.run(), TextFileError) << alvo.toStdString();
        }
        EXPECT_EQ(c.selectValue(QStringLiteral("SELECT RAZAO_SOCIAL FROM KORVA_FIS.EMPRESA")).toString(),
                  QStringLiteral("Matriz"));
    }
    EXPECT_EQ(sqlite3_close(h), SQLITE_OK);
    // Opened again, the database is the one it was.
    sqlite3* outra = erp::openDatabase(banco, false);
    ASSERT_NE(outra, nullptr);
    kdb::Connection c;
    c.adopt(outra);
    EXPECT_EQ(c.selectValue(QStringLiteral("SELECT COUNT(*) FROM KORVA_FIS.EMPRESA")).toInt(), 1);
    c.dropHandle();
    sqlite3_close(outra);
}

} // namespace
