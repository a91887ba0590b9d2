// A query file's /*INCLUI NAME*/ lines: the fragment's text from the query's
// folder, else from the shared queries, without its comment lines, nested
// fragments expanded; a missing or self-including fragment throws.
#include <declarations/common/ErroDeclaracao.h>
#include <declarations/common/SqlDeclaracao.h>

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

void escreve(const QTemporaryDir& dir, const char* nome, const char* texto)
{
    QFile f(dir.filePath(QString::fromUtf8(nome)));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(texto);
}

TEST(SqlDeclaracaoTest, FragmentsAreExpandedInPlace)
{
    QTemporaryDir dir;
    escreve(dir, "Q_A.sql", "-- a query\nSELECT X\n  FROM T\n  /*INCLUI T_Filtro*/\n   AND Z = 1\n");
    escreve(dir, "T_Filtro.sql", "-- the filter\n WHERE X > 0\n/*INCLUI T_Mais*/\n");
    escreve(dir, "T_Mais.sql", "-- more\n\n   AND Y < 2\n");
    EXPECT_EQ(decl::carregaSql(dir.filePath(QStringLiteral("Q_A.sql"))),
              QStringLiteral("-- a query\nSELECT X\n  FROM T\n WHERE X > 0\n   AND Y < 2\n   AND Z = 1\n"));
}

TEST(SqlDeclaracaoTest, SharedFragmentsComeFromTheCommonQueries)
{
    QTemporaryDir dir;
    escreve(dir, "Q_A.sql", "SELECT 1 FROM KORVA_FIS.V_NOTA_ENTRADA_ICMS N\n/*INCLUI T_EntradasDoMes*/\n");
    const QString sql = decl::carregaSql(dir.filePath(QStringLiteral("Q_A.sql")));
    EXPECT_TRUE(sql.contains(QStringLiteral("WHERE N.CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM DECL_EMPRESA_RUN)")))
        << sql.toStdString();
    EXPECT_FALSE(sql.contains(QStringLiteral("INCLUI")));
}

TEST(SqlDeclaracaoTest, AMissingOrSelfIncludingFragmentThrows)
{
    QTemporaryDir dir;
    escreve(dir, "Q_Falta.sql", "SELECT 1\n/*INCLUI T_Nenhum*/\n");
    escreve(dir, "Q_Ciclo.sql", "SELECT 1\n/*INCLUI T_Ciclo*/\n");
    escreve(dir, "T_Ciclo.sql", "WHERE 1\n/*INCLUI T_Ciclo*/\n");
    EXPECT_THROW(decl::carregaSql(dir.filePath(QStringLiteral("Q_Falta.sql"))), decl::ErroDeclaracao);
    EXPECT_THROW(decl::carregaSql(dir.filePath(QStringLiteral("Q_Ciclo.sql"))), decl::ErroDeclaracao);
}

} // namespace
