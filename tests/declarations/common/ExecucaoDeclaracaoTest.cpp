// The run object: counts from the lines written, the file replaced only
// when the run finished, and finished() telling which happened; the report
// of the inconsistencies on disk before the file replaces the earlier one,
// and never a file a database connection has open.
#include <declarations/common/ErroDeclaracao.h>
#include <declarations/common/ExecucaoDeclaracao.h>
#include <declarations/common/MontadorRegistro.h>
#include "PastaSemSync.h"

#include <support/TempDir.h>

#include <db/Connection.h>
#include <textfile/TextFileError.h>

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>

namespace {

using namespace decl;

class Execucao : public ExecucaoDeclaracao {
public:
    Execucao(const QString& caminho, std::function<void(ArquivoDeclaracao&)> corpo)
        : ExecucaoDeclaracao(caminho)
        , corpo_(std::move(corpo))
    {
    }

protected:
    void escreve(ArquivoDeclaracao& a) override { corpo_(a); }

private:
    std::function<void(ArquivoDeclaracao&)> corpo_;
};

const DefRegistro& r01()
{
    static const DefRegistro r{QStringLiteral("01"),
                               {CampoRegistro::fixo(QStringLiteral("TIPO_REGISTRO"), QStringLiteral("01")),
                                CampoRegistro::inteiro(QStringLiteral("N"), 3)}};
    return r;
}

QByteArray conteudo(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ausente>");
}

void linha01(ArquivoDeclaracao& a, int n)
{
    a.escreve(r01(), MontadorRegistro::monta(r01(), [n](const QString&) { return QVariant(n); }));
}

TEST(ExecucaoDeclaracaoTest, AFinishedRunReplacesTheFileAndCountsItsLines)
{
    TempDir dir;
    const QString caminho = dir.file(QStringLiteral("dma.txt"));
    Execucao run(QStringLiteral(" ") + caminho + QStringLiteral(" "), [](ArquivoDeclaracao& a) {
        linha01(a, 1);
        linha01(a, 2);
        // The trailer from the count of the lines written.
        a.escreveLivre(QStringLiteral("99"), QStringLiteral("99%1").arg(a.contagem(QStringLiteral("01")), 5, 10,
                                                                      QLatin1Char('0')));
    });
    run.executa();
    EXPECT_TRUE(run.concluido());
    EXPECT_EQ(conteudo(caminho), QByteArray("01001\r\n01002\r\n9900002\r\n"));
    EXPECT_EQ(run.contagens().value(QStringLiteral("01")), 2);
    EXPECT_EQ(run.contagens().value(QStringLiteral("99")), 1);
}

TEST(ExecucaoDeclaracaoTest, AFailedRunLeavesTheEarlierFileAndIsNotFinished)
{
    TempDir dir;
    const QString caminho = dir.file(QStringLiteral("dma.txt"));
    {
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("anterior\r\n");
    }
    Execucao run(caminho, [](ArquivoDeclaracao& a) {
        linha01(a, 1);
        linha01(a, 1000); // does not fit
    });
    EXPECT_THROW(run.executa(), ErroDeclaracao);
    EXPECT_FALSE(run.concluido());
    EXPECT_EQ(conteudo(caminho), QByteArray("anterior\r\n"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1) << "temporary file left behind";
}

TEST(ExecucaoDeclaracaoTest, ALineOfAnotherWidthIsRefused)
{
    TempDir dir;
    Execucao run(dir.file(QStringLiteral("x.txt")),
                 [](ArquivoDeclaracao& a) { a.escreve(r01(), QStringLiteral("01 1")); });
    EXPECT_THROW(run.executa(), ErroDeclaracao);
    EXPECT_FALSE(run.concluido());
}

// A line with bad data: written, and recorded for the report.
void linhaRuim(ArquivoDeclaracao& a)
{
    a.inconsistencias().registra(QStringLiteral("01"), QStringLiteral("N"), QStringLiteral("nota 1"), QString(),
                                 QStringLiteral("valor nulo, escrito como 0"));
    linha01(a, 0);
}

void escreveAnterior(const QString& caminho, const QByteArray& texto)
{
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(texto);
}

// A database of the report's name, open on a connection: a run with
// inconsistencies would replace it, a clean one remove it. Both refuse
// before writing; the database, the earlier file and its report's name stay.
TEST(ExecucaoDeclaracaoTest, AReportNamingAnOpenDatabaseIsNeitherReplacedNorRemoved)
{
    TempDir dir;
    const QString caminho = dir.file(QStringLiteral("dma.txt"));
    const QString relatorio = dir.file(QStringLiteral("Inconsistências dma.txt"));
    sqlite3* handle = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(relatorio).constData(), &handle), SQLITE_OK);
    kdb::Connection banco;
    banco.adopt(handle);
    banco.execute(QStringLiteral("CREATE TABLE T (X)"));
    banco.execute(QStringLiteral("INSERT INTO T VALUES (42)"));
    escreveAnterior(caminho, "anterior\r\n");
    for (const bool comInconsistencia : {true, false}) {
        SCOPED_TRACE(comInconsistencia);
        Execucao run(caminho, [&](ArquivoDeclaracao& a) {
            if (comInconsistencia)
                linhaRuim(a);
            else
                linha01(a, 1);
        });
        EXPECT_EQ(run.caminhoRelatorio(), relatorio);
        EXPECT_THROW(run.executa(), TextFileError);
        EXPECT_FALSE(run.concluido());
        EXPECT_EQ(conteudo(caminho), QByteArray("anterior\r\n"));
        EXPECT_EQ(banco.selectValue(QStringLiteral("SELECT X FROM T")).toInt(), 42);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2) << "temporary file left behind";
    }
    banco.dropHandle();
    sqlite3_close(handle);
}

// The report's name passes the file system's limit while the file's does
// not: the run fails before the file replaces the earlier one, which keeps
// its report; a clean run of the same name still writes its file.
TEST(ExecucaoDeclaracaoTest, AReportThatCannotBeWrittenLeavesTheEarlierFile)
{
    TempDir dir;
    const QString nome = QString(240, u'd') + QStringLiteral(".txt");
    const QString caminho = dir.file(nome);
    escreveAnterior(caminho, "anterior\r\n");
    Execucao run(caminho, linhaRuim);
    try {
        run.executa();
        ADD_FAILURE() << "no error";
    } catch (const TextFileError& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("Inconsistências "))) << e.what();
    }
    EXPECT_FALSE(run.concluido());
    EXPECT_EQ(conteudo(caminho), QByteArray("anterior\r\n"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{nome}) << "temporary file left behind";

    Execucao limpo(caminho, [](ArquivoDeclaracao& a) { linha01(a, 1); });
    limpo.executa();
    EXPECT_TRUE(limpo.concluido());
    EXPECT_EQ(conteudo(caminho), QByteArray("01001\r\n"));
}

// What the run stores runs with the report on disk and the earlier file
// still in place; the report then goes with the new file.
TEST(ExecucaoDeclaracaoTest, TheReportIsOnDiskBeforeTheFileIsReplaced)
{
    class ComGravacao : public Execucao {
    public:
        using Execucao::Execucao;
        QByteArray arquivoAoGravar;
        QStringList pastaAoGravar;

    protected:
        void antesDeConcluir(ArquivoDeclaracao& a) override
        {
            arquivoAoGravar = conteudo(a.caminho());
            pastaAoGravar = QDir(QFileInfo(a.caminho()).absolutePath()).entryList(QDir::Files);
        }
    };
    TempDir dir;
    const QString caminho = dir.file(QStringLiteral("dime.txt"));
    escreveAnterior(caminho, "anterior\r\n");
    ComGravacao run(caminho, linhaRuim);
    run.executa();
    EXPECT_TRUE(run.concluido());
    EXPECT_EQ(run.arquivoAoGravar, QByteArray("anterior\r\n"));
    // The file's and the report's temporaries beside the earlier file.
    EXPECT_EQ(run.pastaAoGravar.size(), 3) << run.pastaAoGravar.join(u' ').toStdString();
    EXPECT_TRUE(conteudo(run.caminhoRelatorio()).contains("valor nulo, escrito como 0"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2);
}

// The folder cannot be put on disk after the rename: the failure says that
// the new file replaced the earlier one, and its report went with it.
TEST(ExecucaoDeclaracaoTest, AFailureAfterTheRenameSaysWhatWasKept)
{
    TempDir dir;
    const QString caminho = dir.file(QStringLiteral("gia.txt"));
    escreveAnterior(caminho, "anterior\r\n");
    Execucao run(caminho, linhaRuim);
    pastaSemSync = true;
    try {
        run.executa();
        ADD_FAILURE() << "no error";
    } catch (const TextFileError& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("novo substituiu o anterior"))) << e.what();
    }
    pastaSemSync = false;
    EXPECT_EQ(conteudo(caminho), QByteArray("01000\r\n"));
    EXPECT_TRUE(conteudo(run.caminhoRelatorio()).contains("valor nulo, escrito como 0"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2) << "temporary file left behind";
}

TEST(ExecucaoDeclaracaoTest, AMissingFolderFailsBeforeWriting)
{
    TempDir dir;
    Execucao run(dir.file(QStringLiteral("nao/existe.txt")), [](ArquivoDeclaracao&) {});
    EXPECT_ANY_THROW(run.executa());
    EXPECT_FALSE(run.concluido());
}

} // namespace
