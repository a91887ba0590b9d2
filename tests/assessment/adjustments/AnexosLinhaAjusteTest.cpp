// The checks of the line editor's supporting data: the reimbursement table of
// a subitem, the additional information, the documents and the sum of a
// document's items against the line's value.
#include <assessment/adjustments/AnexosLinhaAjuste.h>

#include <gtest/gtest.h>

namespace {

TEST(AnexosLinhaAjusteTest, TabelaDeRessarcimentoPorSubItem)
{
    const struct {
        int subItem;
        const char* tabela; // "" none
        bool ie, nf, datas, autorizacao;
    } casos[] = {
        { 218, "Q25", true, false, false, false },
        { 730, "Q25", true, false, false, false },
        { 210, "Q26", true, true, true, false },
        { 701, "Q27", true, true, false, false },
        { 702, "Q27", true, true, false, false },
        { 220, "Q28", false, false, false, true },
        { 745, "Q28", false, false, false, true },
        { 501, "", false, false, false, false },
        { 0, "", false, false, false, false },
    };
    for (const auto& c : casos) {
        const auto t = AnexosLinhaAjuste::tabelaRessarcimento(c.subItem);
        if (!*c.tabela) {
            EXPECT_FALSE(t.has_value()) << c.subItem;
            continue;
        }
        ASSERT_TRUE(t.has_value()) << c.subItem;
        EXPECT_EQ(t->codigo, QString::fromLatin1(c.tabela)) << c.subItem;
        EXPECT_EQ(t->ie, c.ie) << c.subItem;
        EXPECT_EQ(t->notaFiscal, c.nf) << c.subItem;
        EXPECT_EQ(t->datas, c.datas) << c.subItem;
        EXPECT_EQ(t->autorizacao, c.autorizacao) << c.subItem;
    }
}

TEST(AnexosLinhaAjusteTest, SomaDosItensNaoPassaDoValorDaLinha)
{
    EXPECT_EQ(AnexosLinhaAjuste::recusaSomaItens(60 + 50, 100).value_or(QString()),
        QStringLiteral("A Soma dos Itens (R$110) Não pode ser maior do que o Valor do Ajuste (R$100)"));
    EXPECT_FALSE(AnexosLinhaAjuste::recusaSomaItens(60 + 40, 100));
    // Binary noise of the sum never exceeds the line.
    EXPECT_FALSE(AnexosLinhaAjuste::recusaSomaItens(0.1 + 0.2, 0.3));
    EXPECT_EQ(AnexosLinhaAjuste::recusaSomaItens(100.5, 100.25).value_or(QString()),
        QStringLiteral("A Soma dos Itens (R$100,5) Não pode ser maior do que o Valor do Ajuste (R$100,25)"));
    // A line without value takes no item value.
    EXPECT_EQ(AnexosLinhaAjuste::recusaSomaItens(1, QVariant()).value_or(QString()),
        QStringLiteral("A Soma dos Itens (R$1) Não pode ser maior do que o Valor do Ajuste (R$0)"));

    for (const QVariant& v :
        { QVariant(), QVariant(QString()), QVariant(0), QVariant(-5), QVariant(QStringLiteral("abc")),
            QVariant(QStringLiteral("2500.75")), QVariant(QStringLiteral("-1,5")) })
        EXPECT_EQ(AnexosLinhaAjuste::recusaValorItem(v).value_or(QString()),
            QStringLiteral("O Valor não pode ser zero ou negativo, Por favor, Verifique!"))
            << v.toString().toStdString();
    EXPECT_FALSE(AnexosLinhaAjuste::recusaValorItem(QStringLiteral("0,01")));
    // A typed text is read in the user's number format: "1.250" is one thousand two hundred and fifty.
    EXPECT_EQ(AnexosLinhaAjuste::valorItem(QStringLiteral("1.250")), 1250);
    EXPECT_EQ(AnexosLinhaAjuste::valorItem(QStringLiteral("1.250,5")), 1250.5);
    EXPECT_EQ(AnexosLinhaAjuste::valorItem(60.5), 60.5);
    EXPECT_FALSE(AnexosLinhaAjuste::valorItem(QStringLiteral("2500.75")));
}

TEST(AnexosLinhaAjusteTest, InformacaoAdicionalEDocumento)
{
    const QVariant nada;
    const QString texto = QStringLiteral("x");
    EXPECT_EQ(AnexosLinhaAjuste::recusaAdicional(nada, QStringLiteral("  "), nada).value_or(QString()),
        QStringLiteral("É obrigatório preencher o Documento Arrecadação ou o Número do Processo. Por Favor, "
                       "Verifique!"));
    EXPECT_EQ(AnexosLinhaAjuste::recusaAdicional(nada, texto, nada).value_or(QString()),
        QStringLiteral("É obrigatório informar uma descrição!"));
    EXPECT_FALSE(AnexosLinhaAjuste::recusaAdicional(texto, nada, nada));
    EXPECT_FALSE(AnexosLinhaAjuste::recusaAdicional(nada, texto, texto));

    const QVariant numero = QStringLiteral("123");
    const QVariant data = QStringLiteral("2023-03-10");
    const struct {
        QVariant numero, modelo, emitente, emissao;
        const char* mensagem;
    } casos[] = {
        { QStringLiteral("0"), 1, 9001, data, "O Número do Documento é obrigatório e/ou não pode ser zero." },
        { nada, 1, 9001, data, "O Número do Documento é obrigatório e/ou não pode ser zero." },
        { numero, nada, 9001, data,
            "Atenção. É obrigatório informar o Modelo do documento. Por Favor, Verifique!" },
        { numero, 1, nada, data, "É obrigatorio informar o Emitente/Destinatário. Por Favor, Verifique!" },
        { numero, 1, 9001, nada, "É obrigatório informar a Data de Emissão. Por Favor, Verifique!" },
        { numero, 1, 9001, data, nullptr },
    };
    for (const auto& c : casos)
        EXPECT_EQ(
            AnexosLinhaAjuste::recusaDocumento(c.numero, c.modelo, c.emitente, c.emissao).value_or(QString()),
            c.mensagem ? QString::fromUtf8(c.mensagem) : QString());
}

TEST(AnexosLinhaAjusteTest, NumeroSimples)
{
    EXPECT_EQ(AnexosLinhaAjuste::numeroSimples(110.0), QStringLiteral("110"));
    EXPECT_EQ(AnexosLinhaAjuste::numeroSimples(1234.5), QStringLiteral("1234,5"));
    EXPECT_EQ(AnexosLinhaAjuste::numeroSimples(0.1 + 0.2), QStringLiteral("0,3"));
    EXPECT_EQ(AnexosLinhaAjuste::numeroSimples(QVariant()), QStringLiteral("0"));
}

} // namespace
