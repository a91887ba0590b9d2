// The one content check of the declarations' fields (what it reads of the
// value and of the line's other columns; the rules themselves are the shared
// checks', tests/platform/checks), and how a run records what fails: the line
// still written, the inconsistency with record, field, document and value in
// the run's report and in its closing message.
#include <declarations/common/ErroDeclaracao.h>
#include <declarations/common/ExecucaoDeclaracao.h>
#include <declarations/common/MontadorRegistro.h>
#include <declarations/common/Verificacao.h>
#include <support/TempDir.h>

#include <gtest/gtest.h>

#include <QFile>
#include <QHash>

#include <functional>

// Named: the unity build puts this file beside others with the same local names.
namespace verificacao_test {

using namespace decl;
using K = CampoRegistro::Conteudo;

struct Caso {
    const char* nome;
    K conteudo;
    const char* referencia;
    QVariant valor;
    const char* motivo; // "" when it passes
};

// The line's other columns the cases compare with.
const QHash<QString, QVariant> kColunas{{QStringLiteral("DIRECAO"), QStringLiteral("E")},
                                        {QStringLiteral("SER"), QStringLiteral("1")},
                                        {QStringLiteral("NUM_DOC"), QStringLiteral("4521")},
                                        {QStringLiteral("MODELO"), QStringLiteral("55")},
                                        {QStringLiteral("UF"), QStringLiteral("MS")}};

// 50 2301 11222333000181 55 001 000004521 1 00000001, with its check digit.
const char* kChave = "50230111222333000181550010000045211000000010";

class ConteudoTest : public ::testing::TestWithParam<Caso> {};

TEST_P(ConteudoTest, ChecksTheValueAgainstItsKind)
{
    const Caso& c = GetParam();
    ContextoVerificacao ctx{QDate(2023, 1, 1), QDate(2023, 1, 31),
                            [](const QString& n) { return kColunas.value(n); }};
    EXPECT_EQ(verificaConteudo(c.conteudo, QString::fromLatin1(c.referencia), c.valor, ctx),
              QString::fromUtf8(c.motivo));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ConteudoTest,
    ::testing::Values(
        Caso{"CnpjValido", K::Cnpj, "", QStringLiteral("11.222.333/0001-81"), ""},
        Caso{"CpfComMascaraErrado", K::Cpf, "", QStringLiteral("529.982.247-24"), "CPF com dígitos verificadores inválidos"},
        Caso{"ZerosDeUmEstrangeiro", K::CnpjOuCpf, "", QStringLiteral("00000000000000"), ""},
        Caso{"VazioPassa", K::Cnpj, "", QVariant(), ""},
        Caso{"Chave", K::ChaveAcesso, "MODELO,SER,NUM_DOC,UF", QString::fromLatin1(kChave), ""},
        Caso{"ChaveDeOutroNumero", K::ChaveAcesso, "SER,NUMERO_OUTRO,NUM_DOC", QString::fromLatin1(kChave), ""},
        Caso{"DataNoPeriodo", K::DataNoPeriodo, "", QStringLiteral("20230131"), ""},
        Caso{"DataIsoNoPeriodo", K::DataNoPeriodo, "", QStringLiteral("2023-01-01"), ""},
        Caso{"DataForaDoPeriodo", K::DataNoPeriodo, "", QStringLiteral("20230201"),
             "data fora do período de 01/01/2023 a 31/01/2023"},
        Caso{"CfopDeEntrada", K::Cfop, "DIRECAO", 1102, ""},
        Caso{"CfopDeSaidaNumaEntrada", K::Cfop, "DIRECAO", 5102, "CFOP de saída num documento de entrada"},
        Caso{"CfopDeEntradaNumaSaida", K::Cfop, "=S", QStringLiteral("2102"), "CFOP de entrada num documento de saída"},
        Caso{"ValorNulo", K::Valor, "", QVariant(), "valor nulo, escrito como 0"},
        Caso{"ValorNegativo", K::Valor, "", -0.01, "número negativo num campo sem sinal"},
        Caso{"ValorComSinalNegativo", K::ValorComSinal, "", -5.0, ""},
        Caso{"ValorComSinalNulo", K::ValorComSinal, "", QVariant(), "valor nulo, escrito como 0"},
        Caso{"Livre", K::Livre, "", QVariant(), ""}),
    [](const ::testing::TestParamInfo<Caso>& i) { return std::string(i.param.nome); });

TEST(ConteudoTest, AKeyThatDisagreesWithItsDocumentNamesTheParts)
{
    const QHash<QString, QVariant> outro{{QStringLiteral("SER"), QStringLiteral("2")},
                                         {QStringLiteral("NUM_DOC"), QStringLiteral("4522")},
                                         {QStringLiteral("UF"), QStringLiteral("SP")}};
    ContextoVerificacao ctx{{}, {}, [&](const QString& n) { return outro.value(n); }};
    EXPECT_EQ(verificaConteudo(K::ChaveAcesso, QStringLiteral("SER,NUM_DOC,UF"), QString::fromLatin1(kChave), ctx),
              QStringLiteral("chave de acesso de outra série; chave de acesso de outro número; chave de acesso de outra UF"));
}

const DefRegistro& r50()
{
    static const DefRegistro r{
        QStringLiteral("50"),
        {CampoRegistro::fixo(QStringLiteral("TIPO"), QStringLiteral("50")),
         CampoRegistro::inteiro(QStringLiteral("CNPJ"), 14).com(K::CnpjOuCpf),
         CampoRegistro::texto(QStringLiteral("NOME"), 6),
         CampoRegistro::inteiro(QStringLiteral("CFOP"), 4).com(K::Cfop, "DIRECAO"),
         CampoRegistro::valor(QStringLiteral("VALOR"), 5),
         CampoRegistro::valor(QStringLiteral("DESCONTO"), 3).zeroSeNulo()}};
    return r;
}

class Execucao : public ExecucaoDeclaracao {
public:
    Execucao(const QString& caminho, std::function<void(ArquivoDeclaracao&)> corpo)
        : ExecucaoDeclaracao(caminho)
        , corpo_(std::move(corpo))
    {
        definePeriodo(QDate(2023, 1, 1), QDate(2023, 1, 31));
    }

protected:
    void escreve(ArquivoDeclaracao& a) override { corpo_(a); }

private:
    std::function<void(ArquivoDeclaracao&)> corpo_;
};

QByteArray conteudo(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ausente>");
}

TEST(VerificacaoTest, ALineWithBadDataIsWrittenAndEveryProblemRecorded)
{
    TempDir dir;
    const QString caminho = dir.file(QStringLiteral("sintegra.txt"));
    const QHash<QString, QVariant> ruim{{QStringLiteral("CNPJ"), QStringLiteral("11222333000182")},
                                        {QStringLiteral("NOME"), QStringLiteral("Ação€✓ok")},
                                        {QStringLiteral("CFOP"), 5102},
                                        {QStringLiteral("DIRECAO"), QStringLiteral("E")},
                                        {QStringLiteral("VALOR"), QVariant()},
                                        {QStringLiteral("DESCONTO"), QVariant()}};
    const QHash<QString, QVariant> bom{{QStringLiteral("CNPJ"), QStringLiteral("11222333000181")},
                                       {QStringLiteral("NOME"), QStringLiteral("Maçã")},
                                       {QStringLiteral("CFOP"), 1102},
                                       {QStringLiteral("DIRECAO"), QStringLiteral("E")},
                                       {QStringLiteral("VALOR"), 12.5},
                                       {QStringLiteral("DESCONTO"), 0}};
    Execucao run(caminho, [&](ArquivoDeclaracao& a) {
        a.escreve(r50(), [&](const QString& c) { return ruim.value(c); }, QStringLiteral("nota 7"));
        a.escreve(r50(), [&](const QString& c) { return bom.value(c); }, QStringLiteral("nota 8"));
    });
    run.executa();
    ASSERT_TRUE(run.concluido());
    // Written as the layout formats it ("✓" is not in Windows-1252; "€" is).
    EXPECT_EQ(conteudo(caminho), QByteArray("5011222333000182A\xe7\xe3o\x80?510200000000\r\n"
                                            "5011222333000181Ma\xe7\xe3  110201250000\r\n"));
    QStringList textos;
    for (const Inconsistencia& i : run.inconsistencias())
        textos << i.texto();
    EXPECT_EQ(textos, (QStringList{
                          QStringLiteral("Registro 50, campo CNPJ, documento nota 7: CNPJ com dígitos verificadores "
                                         "inválidos (valor \"11222333000182\")"),
                          QStringLiteral("Registro 50, campo NOME, documento nota 7: 1 caractere(s) fora do Windows-1252 "
                                         "escrito(s) como \"?\" (valor \"Ação€✓ok\")"),
                          QStringLiteral("Registro 50, campo CFOP, documento nota 7: CFOP de saída num documento de "
                                         "entrada (valor \"5102\")"),
                          QStringLiteral("Registro 50, campo VALOR, documento nota 7: valor nulo, escrito como 0")}));

    // The report beside the file holds them; the closing message names them and the report.
    EXPECT_TRUE(conteudo(run.caminhoRelatorio()).contains("CFOP de sa\xed" "da num documento de entrada"));
    const QString m = run.mensagemConclusao();
    EXPECT_TRUE(m.startsWith(QStringLiteral("Processamento Concluído!\r\rO arquivo tem 4 inconsistência(s):"))) << m.toStdString();
    EXPECT_TRUE(m.endsWith(run.caminhoRelatorio())) << m.toStdString();

    // A clean run removes the earlier report and says plain success.
    Execucao limpo(caminho, [&](ArquivoDeclaracao& a) {
        a.escreve(r50(), [&](const QString& c) { return bom.value(c); }, QStringLiteral("nota 8"));
    });
    limpo.executa();
    EXPECT_FALSE(QFile::exists(limpo.caminhoRelatorio()));
    EXPECT_EQ(limpo.mensagemConclusao(), QStringLiteral("Processamento Concluído!"));
}

TEST(VerificacaoTest, ANegativeAmountIsRefusedNamingRecordFieldAndDocument)
{
    TempDir dir;
    Execucao run(dir.file(QStringLiteral("a.txt")), [&](ArquivoDeclaracao& a) {
        a.escreve(r50(), [&](const QString& c) { return c == QLatin1String("VALOR") ? QVariant(-1.0) : QVariant(); },
                  QStringLiteral("nota 9"));
    });
    try {
        run.executa();
        FAIL() << "accepted";
    } catch (const ErroDeclaracao& e) {
        EXPECT_EQ(e.registro(), QStringLiteral("50"));
        EXPECT_EQ(e.campo(), QStringLiteral("VALOR"));
        EXPECT_EQ(e.documento(), QStringLiteral("nota 9"));
    }
    EXPECT_FALSE(run.concluido());
}

} // namespace verificacao_test
