// The run object: counts from the lines written, the file replaced only
// when the run finished, and finished() telling which happened.
#include <declarations/common/ErroDeclaracao.h>
#include <declarations/common/ExecucaoDeclaracao.h>
#include <declarations/common/MontadorRegistro.h>
#include <support/TempDir.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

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

TEST(ExecucaoDeclaracaoTest, AMissingFolderFailsBeforeWriting)
{
    TempDir dir;
    Execucao run(dir.file(QStringLiteral("nao/existe.txt")), [](ArquivoDeclaracao&) {});
    EXPECT_ANY_THROW(run.executa());
    EXPECT_FALSE(run.concluido());
}

} // namespace
