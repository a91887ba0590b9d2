// An EFD file whose path names the database the run reads is refused before
// anything is written: the database stays whole.
#include <efd/frame/EfdRun.h>
#include <support/BancoEmArquivo.h>

#include <textfile/TextFileError.h>

#include <gtest/gtest.h>

namespace {

TEST(EfdTargetTest, TheDatabaseFileIsRefusedAsTheTarget)
{
    BancoEmArquivo banco;
    banco.conexao().execute(
        QStringLiteral("INSERT INTO KORVA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'Matriz')"));
    for (const QString& alvo : {banco.caminho(), banco.arquivo(QStringLiteral("./korva.db-wal"))}) {
        efd::EfdRun run(banco.conexao(), efd::LayoutDef{},
                        {.codigoEmpresa = 1, .dataInicial = QDate(2023, 1, 1), .dataFinal = QDate(2023, 1, 31),
                         .caminhoArquivo = alvo});
        EXPECT_THROW(run.run(), TextFileError) << alvo.toStdString();
    }
    EXPECT_TRUE(banco.integro());
    EXPECT_EQ(banco.conexao().selectValue(QStringLiteral("SELECT RAZAO_SOCIAL FROM KORVA_FIS.EMPRESA")).toString(),
              QStringLiteral("Matriz"));
}

} // namespace
