// The assessment book of the demo month: every figure it prints is the
// summary's, each line list adds up to its figure, the invoices by CFOP are
// subtotalled by their first digit, and pages and books are numbered across
// the books of one print.
//
// With KORVA_LIVRO_PDF set to a file name, the test writes the four books of
// March 2023 into that PDF.
#include "../DemoMesFixture.h"

#include <assessment/book/DadosLivro.h>
#include <assessment/book/ImpressaoLivro.h>
#include <assessment/book/LivroApuracao.h>
#include <assessment/book/NumeracaoLivro.h>
#include <assessment/computation/CalculoApuracao.h>
#include <framework/core/FrameworkError.h>

#include <report/ReportRenderer.h>

#include <support/TempDir.h>

#include <QFile>

namespace {

TEST(NumeracaoLivroTest, PaginasELivros)
{
    const struct {
        const char* nome;
        double n, p, folha, livro;
        int pagina;
        double folhaEsperada, livroEsperado;
    } casos[] = {
        { "sem limite", 0, 2, 2, 1, 1, 2, 1 },
        { "sem limite, página 10", 0, 2, 2, 1, 10, 11, 1 },
        { "N 500: página 499 é a folha 500", 500, 2, 2, 1, 499, 500, 1 },
        { "N 500: depois da 500, livro 2 folha 2", 500, 2, 2, 1, 500, 2, 2 },
        { "N 500: e segue na 3", 500, 2, 2, 1, 501, 3, 2 },
        { "N 500: livro 3 depois de mais 499", 500, 2, 2, 1, 999, 2, 3 },
        { "P acima de 2: salta para P", 10, 20, 9, 1, 3, 20, 1 },
        { "P acima de 2: segue de P", 10, 20, 9, 1, 4, 21, 1 },
        { "P abaixo de 2: sem limite", 10, 1, 9, 1, 5, 13, 1 },
    };
    for (const auto& c : casos) {
        const NumeracaoLivro n { c.n, c.p, c.folha, c.livro };
        EXPECT_EQ(n.em(c.pagina), (NumeracaoLivro::Folha { c.livroEsperado, c.folhaEsperada })) << c.nome;
    }
    // The next book goes on from the last page.
    const NumeracaoLivro icms { 0, 2, 2, 1 };
    EXPECT_EQ(icms.proximo(9).em(1), (NumeracaoLivro::Folha { 1, 11 }));
    const NumeracaoLivro cheio { 500, 2, 2, 1 };
    EXPECT_EQ(cheio.proximo(500).em(1), (NumeracaoLivro::Folha { 2, 3 }));
    EXPECT_EQ(NumeracaoLivro::formata(7), QStringLiteral("007"));
    EXPECT_EQ(NumeracaoLivro::formata(1234), QStringLiteral("1.234"));
}

TEST(ImpressaoLivroTest, ValidaOsCampos)
{
    using P = ImpressaoLivro::Pedido;
    const struct {
        P pedido;
        const char* mensagem;
    } casos[] = {
        { P { QVariant(), 2, QStringLiteral("04/04/2023"), true }, "Número do Livro deve ser informado." },
        { P { 0, 2, QStringLiteral("04/04/2023"), true }, "Número do Livro deve ser maior que 0 (zero)." },
        { P { 1, QVariant(), QStringLiteral("04/04/2023"), true }, "Número da Folha deve ser informada." },
        { P { 1, 1, QStringLiteral("04/04/2023"), true }, "Número da Folha deve ser maior que 1 (um)." },
        { P { 1, 2, QStringLiteral("  /  /    "), true }, "Data da Impressão deve ser informada." },
        { P { 1, 2, QStringLiteral("31/02/2023"), true }, "Data inválida." },
        { P { 1, 2, QStringLiteral("04/04/2023") }, "Informe um relatório para imprimir." },
        { P { 1, 2, QStringLiteral("04/04/2023"), false, false, false, true }, nullptr },
    };
    for (const auto& c : casos) {
        const auto r = ImpressaoLivro::valida(c.pedido);
        EXPECT_EQ(r ? r->mensagem : QString(), c.mensagem ? QString::fromUtf8(c.mensagem) : QString());
    }
}

class LivroApuracaoTest : public DemoMesFixture {
protected:
    void SetUp() override
    {
        DemoMesFixture::SetUp();
        CalculoApuracao(db()).Apura(3);
        dados = DadosLivro::abre(db(), QDate(2023, 3, 1), QDate(2023, 3, 31), 1, 3);
    }
    static QString textos(const kreport::ReportRenderer& r)
    {
        QStringList t;
        for (int i = 0; i < r.pageCount(); ++i)
            t << r.page(i).texts().join(u'|');
        return t.join(QStringLiteral("\n#\n"));
    }
    DadosLivro dados;
    const LivroApuracao::Opcoes opcoes { QStringLiteral("04/04/2023"),
        QDateTime(QDate(2023, 4, 4), QTime(9, 0)) };
};

// Figure by figure: the book's statement is the summary's, and each list sums to its figure.
TEST_F(LivroApuracaoTest, LivroDoMesComparadoAoResumo)
{
    const ResumoApuracao resumo = ResumoApuracao::abre(db(), QDate(2023, 3, 1), QDate(2023, 3, 31), 1, 3);
    for (const QString& c : ResumoApuracao::colunas())
        EXPECT_DOUBLE_EQ(dados.resumo.valor(c), resumo.valor(c)) << c.toStdString();
    EXPECT_DOUBLE_EQ(resumo[QStringLiteral("IMPOSTO_RECOLHER_ICMS")], 2682.34);

    const std::pair<const char*, const char*> listas[]
        = { { "OD", "OUTROS_DEBITOS_%1" }, { "EC", "ESTORNOS_CREDITO_%1" }, { "OC", "OUTROS_CREDITO_%1" },
              { "ED", "ESTORNOS_DEBITO_%1" }, { "DE", "DEDUCAO_%1" } };
    for (const auto& [cat, coluna] : listas) {
        EXPECT_DOUBLE_EQ(DadosLivro::total(dados.listasIcms, QString::fromLatin1(cat)),
            resumo.valor(QString::fromLatin1(coluna).arg(QStringLiteral("ICMS"))))
            << cat;
        EXPECT_DOUBLE_EQ(DadosLivro::total(dados.listasIpi, QString::fromLatin1(cat)),
            resumo.valor(QString::fromLatin1(coluna).arg(QStringLiteral("IPI"))))
            << cat;
    }
    // Other debits in upper case, with the subitem: 100,00 typed in March; the
    // computation's presumed credit of 750,00 and the CIAP credit of 157,66
    // typed in March under other credits.
    ASSERT_EQ(dados.listasIcms.at(QStringLiteral("OD")).size(), 1u);
    EXPECT_EQ(
        dados.listasIcms.at(QStringLiteral("OD"))[0].descricao, QStringLiteral("002.99 OUTROS DÉBITOS"));
    EXPECT_DOUBLE_EQ(DadosLivro::total(dados.listasIcms, QStringLiteral("OC")), 907.66);

    const auto livro
        = LivroApuracao::monta(LivroApuracao::Livro::Icms, dados, NumeracaoLivro { 500, 2, 2, 1 }, opcoes);
    ASSERT_TRUE(livro);
    const QString t = textos(*livro);
    const std::pair<const char*, const char*> linhas[] = {
        { "Por Saídas com Débito do Imposto", "6.480,00" },
        { "Outros Débitos", "100,00" },
        { "Por entradas com Crédito do Imposto", "2.940,00" },
        { "Outros Créditos", "907,66" },
        { "Saldo Credor do Período Anterior", "0,00" },
        { "Saldo Devedor", "2.732,34" },
        { "Deduções", "50,00" },
        { "Imposto a Recolher", "2.682,34" },
    };
    for (const auto& [rotulo, valor] : linhas)
        EXPECT_TRUE(t.contains(QString::fromUtf8(rotulo) + u'|' + QString::fromUtf8(valor))) << rotulo;
    EXPECT_TRUE(t.contains(QStringLiteral("Registro de Apuração do ICMS")));
    EXPECT_TRUE(t.contains(QStringLiteral("11.222.333/0001-81")));
    EXPECT_TRUE(t.contains(QStringLiteral("01/03/2023 a 31/03/2023")));
}

// A partial's lines count in its main assessment's book, its copies do not count twice.
TEST_F(LivroApuracaoTest, LinhasDaParcialNoLivroDaPrincipal)
{
    script(
        QStringLiteral("INSERT INTO \"KORVA_FIS.APURACAO_ICMS\" (ID_APURACAO_ICMS, CODIGO_EMPRESA, TIPO, "
                       "DATA_INICIAL, DATA_FINAL, ANO, MES)"
                       " VALUES (50, 1, 'P', '2023-03-01', '2023-03-15', 2023, 3);"
                       "INSERT INTO \"KORVA_FIS.RELACIONAMENTO_APURACAO_ICMS\" (ID_RELACIONAMENTO_APURACAO, "
                       "ID_APURACAO_ICMS_PRINCIPAL,"
                       " ID_APURACAO_ICMS_PARCIAL) VALUES (51, 3, 50);"
                       "INSERT INTO \"KORVA_FIS.APURACAO_ICMS_ITEM\" (ID_APURACAO_ICMS_ITEM, "
                       "ID_APURACAO_ICMS, ID_HISTORICO_ICMS, VALOR, ORIGEM)"
                       " VALUES (9001, 50, 2, 30, 'M');"
                       "INSERT INTO \"KORVA_FIS.APURACAO_ICMS_ITEM\" (ID_APURACAO_ICMS_ITEM, "
                       "ID_APURACAO_ICMS, ID_HISTORICO_ICMS, VALOR, ORIGEM,"
                       " ID_APURACAO_ICMS_ITEM_PARCIAL) VALUES (9002, 3, 2, 30, 'M', 9001);"
                       // A fund line of another code and an extra-assessment debit stay out of other debits.
                       "INSERT INTO \"KORVA_FIS.APURACAO_ICMS_ITEM\" (ID_APURACAO_ICMS_ITEM, "
                       "ID_APURACAO_ICMS, ID_HISTORICO_ICMS, VALOR, ORIGEM)"
                       " VALUES (9003, 3, 2, 5, 'F'), (9004, 3, 7, 8, 'M');"));
    const DadosLivro d = DadosLivro::abre(db(), QDate(2023, 3, 1), QDate(2023, 3, 31), 1, 3);
    EXPECT_DOUBLE_EQ(d.resumo[QStringLiteral("OUTROS_DEBITOS_ICMS")], 130);
    EXPECT_DOUBLE_EQ(DadosLivro::total(d.listasIcms, QStringLiteral("OD")), 130);
}

// Entries and exits by CFOP, subtotalled by the first digit; the totals are the invoices'.
TEST_F(LivroApuracaoTest, ResumoCfopPorPrimeiroDigito)
{
    double total = 0;
    std::map<QString, double> grupos;
    for (const auto& l : dados.cfopSaidas) {
        total += l.imposto;
        grupos[l.cfop.left(1)] += l.imposto;
    }
    EXPECT_DOUBLE_EQ(total, dados.resumo[QStringLiteral("VALOR_IMPOSTO_ICMS_DEBITO")]);
    const auto livro
        = LivroApuracao::monta(LivroApuracao::Livro::Icms, dados, NumeracaoLivro { 0, 2, 2, 1 }, opcoes);
    const kreport::ReportPage& saidas = livro->page(1);
    const QString t = saidas.texts().join(u'|');
    EXPECT_TRUE(t.contains(QStringLiteral("SAÍDAS")));
    ASSERT_TRUE(grupos.count(QStringLiteral("5")) && grupos.count(QStringLiteral("6")));
    for (const auto& [digito, soma] : grupos) {
        const QString rotulo = digito == QLatin1String("5") ? QStringLiteral("5.00 DO ESTADO")
                                                            : QStringLiteral("6.00  DE OUTROS ESTADOS");
        const int at = t.indexOf(rotulo);
        ASSERT_GE(at, 0) << rotulo.toStdString();
        EXPECT_TRUE(t.mid(at).contains(LivroApuracao::valor(soma))) << rotulo.toStdString();
    }
    EXPECT_TRUE(t.contains(QStringLiteral("TOTAIS")));
    EXPECT_TRUE(t.contains(LivroApuracao::valor(total)));
}

// ST and DIFAL: one section per state row, with its summary's figures.
TEST_F(LivroApuracaoTest, LivrosPorEstado)
{
    ASSERT_EQ(dados.st.size(), 1u);
    ASSERT_EQ(dados.difal.size(), 2u);
    const auto st
        = LivroApuracao::monta(LivroApuracao::Livro::St, dados, NumeracaoLivro { 0, 2, 2, 1 }, opcoes);
    ASSERT_TRUE(st);
    const QString ts = textos(*st);
    EXPECT_TRUE(ts.contains(QStringLiteral("Registro de Apuração do ICMS ST (PR)")));
    EXPECT_TRUE(ts.contains(QStringLiteral("Imposto a Recolher|1.188,00")));
    const auto difal
        = LivroApuracao::monta(LivroApuracao::Livro::Difal, dados, NumeracaoLivro { 0, 2, 2, 1 }, opcoes);
    const QString td = textos(*difal);
    EXPECT_EQ(td.count(QStringLiteral("Registro de Apuração do DIFAL (RJ)")), 2);
    EXPECT_TRUE(td.contains(QStringLiteral("Imposto a Recolher|320,00")));
    EXPECT_TRUE(td.contains(QStringLiteral("Imposto a Recolher|80,00")));
}

// One print: the books follow each other in page numbers, the PDF holds them all.
TEST_F(LivroApuracaoTest, QuatroLivrosNumeradosEmSequencia)
{
    const ImpressaoLivro::Pedido pedido { 1, 2, QStringLiteral("04/04/2023"), true, true, true, true };
    const auto [n, p] = ImpressaoLivro::configuracao(db());
    EXPECT_EQ(n, 500);
    EXPECT_EQ(p, 2);
    const auto livros = ImpressaoLivro::monta(
        db(), pedido, QDate(2023, 3, 1), QDate(2023, 3, 31), 1, 3, opcoes.emissao, n, p);
    ASSERT_EQ(livros.size(), 4u);
    int folha = 2;
    for (const auto& l : livros) {
        for (int i = 0; i < l.paginas->pageCount(); ++i) {
            const QStringList t = l.paginas->page(i).texts();
            const int at = t.indexOf(QStringLiteral("Folha:"));
            ASSERT_GE(at, 0);
            EXPECT_EQ(t.value(at + 1), NumeracaoLivro::formata(folha))
                << LivroApuracao::titulo(l.livro).toStdString() << " " << i;
            EXPECT_EQ(t.value(t.indexOf(QStringLiteral("Livro:")) + 1), QStringLiteral("001"));
            ++folha;
        }
    }
    kreport::ReportRenderer todos(*livros[0].paginas);
    for (std::size_t i = 1; i < livros.size(); ++i)
        todos.append(*livros[i].paginas);
    const QByteArray destino = qgetenv("KORVA_LIVRO_PDF");
    TempDir dir;
    const QString pdf
        = destino.isEmpty() ? dir.path() + QStringLiteral("/livro.pdf") : QString::fromLocal8Bit(destino);
    todos.writePdf(pdf);
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.read(5) == "%PDF-");
}

TEST_F(LivroApuracaoTest, SemLinhasPorEstadoNadaImprime)
{
    // February without its ST and DIFAL rows.
    db().execute(QStringLiteral("DELETE FROM KORVA_FIS.APURACAO_ICMS_ST_ITEM WHERE ID_APURACAO_ICMS = 2"));
    db().execute(QStringLiteral("DELETE FROM KORVA_FIS.APURACAO_ICMS_ST WHERE ID_APURACAO_ICMS = 2"));
    db().execute(QStringLiteral("DELETE FROM KORVA_FIS.APURACAO_DIFAL_ITEM WHERE ID_APURACAO_DIFAL IN"
                                " (SELECT ID_APURACAO_DIFAL FROM KORVA_FIS.APURACAO_DIFAL WHERE ID_APURACAO_ICMS = 2)"));
    db().execute(QStringLiteral("DELETE FROM KORVA_FIS.APURACAO_DIFAL WHERE ID_APURACAO_ICMS = 2"));
    const ImpressaoLivro::Pedido pedido { 1, 2, QStringLiteral("04/04/2023"), false, false, true, true };
    EXPECT_TRUE(
        ImpressaoLivro::monta(db(), pedido, QDate(2023, 2, 1), QDate(2023, 2, 28), 1, 2, opcoes.emissao, 0, 2)
            .empty());
    db().execute(QStringLiteral("UPDATE KORVA.CONFIG_KORVA SET PAGINA_INICIAL_LIVRO_ENTRADA = NULL"));
    EXPECT_THROW(ImpressaoLivro::configuracao(db()), FrameworkError);
}

} // namespace
