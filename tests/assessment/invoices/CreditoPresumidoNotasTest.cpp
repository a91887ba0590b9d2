// The item grids' work without a window: the exit query over the company
// group (a company without a CNPJ stands alone), the marks, the list of marked
// items under key 99 (private to its connection), and the writes of the
// presumed-credit codes, one item or every marked one.
#include "../AssessmentFixture.h"

#include <assessment/SqlResource.h>
#include <assessment/invoices/CreditoPresumidoNotas.h>

#include <erp/ErpDatabase.h>

#include <support/QtPrinters.h>
#include <support/TempDir.h>

namespace {

class CreditoPresumidoNotasTest : public AssessmentFixture {
protected:
    void SetUp() override
    {
        AssessmentFixture::SetUp();
        script(QStringLiteral(
            "INSERT INTO \"KORVA_FIS.EMPRESA\" (CODIGO_EMPRESA, RAZAO_SOCIAL, CGC, UF) VALUES"
            " (4, 'Sem CNPJ A', NULL, 'MS'), (5, 'Sem CNPJ B', '  ', 'MS');"
            "INSERT INTO \"KORVA_FIS.V_NOTA_SAIDA_ICMS\" (CODIGO_EMPRESA, ID_ITEM_NOTA, DATA_EMISSAO, NUMERO, VALOR_ICMS,"
            " COD_AJUSTE_CREDITO_PRESUMIDO) VALUES"
            " (1, 11, '2023-03-01', '1', 10, NULL), (2, 12, '2023-03-31 18:00:00', '2', 20, 'MS020001'),"
            " (1, 13, '2023-04-01', '3', 40, NULL), (3, 14, '2023-03-10', '4', 80, NULL),"
            " (4, 15, '2023-03-10', '5', 160, NULL), (5, 16, '2023-03-10', '6', 320, NULL);"
            "INSERT INTO \"KORVA_VEN.ITEM_SAIDA_PRODUTO\" (ID_ITEM_SAIDA_PRODUTO, ID_ITEM_NOTA) VALUES (1, 11), (3, 13);"
            "INSERT INTO \"KORVA_MAT.ITEM_NOTA_SERVICO\" (ID_ITEM_NOTA_SERVICO, ID_ITEM_NOTA, COD_AJUSTE_CREDITO_PRESUMIDO)"
            " VALUES (2, 12, 'MS020001');"
            "INSERT INTO \"KORVA_MAT.ITEM_ENTRADA\" (ID_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, ID_ITEM_NOTA,"
            " COD_AJUSTE_CREDITO_PRESUMIDO) VALUES (1, 1, 11, 'ENTRADA');"));
    }
    std::unique_ptr<kdb::Dataset> saidas(int empresa)
    {
        auto ds = std::make_unique<kdb::Dataset>(db(), assessmentSql(QStringLiteral("invoices/Q_NotaSaidaICMS.sql")));
        ds->setCachedUpdates(true);
        ds->setParam(QStringLiteral("CodigoEmpresa"), empresa);
        ds->setParam(QStringLiteral("DataInicial"), QStringLiteral("2023-03-01"));
        ds->setParam(QStringLiteral("DataFinal"), QStringLiteral("2023-03-31"));
        ds->open();
        return ds;
    }
    static QString itens(const kdb::Dataset& ds)
    {
        QStringList l;
        for (int i = 0; i < ds.rowCount(); ++i)
            l << ds.value(i, ds.fieldIndex(QStringLiteral("ID_ITEM_NOTA"))).toString();
        l.sort();
        return l.join(u' ');
    }
    QString codigos(const char* tabela, int item)
    {
        return db().selectValue(QStringLiteral("SELECT COALESCE('[' || COD_AJUSTE_CREDITO_PRESUMIDO || ']', '-') || ' '"
                                               " || COALESCE(ID_HISTORICO_CRED_PRESUMIDO, '-') || ' '"
                                               " || COALESCE('[' || COD_AJUSTE_PRESUMIDO_APURACAO || ']', '-')"
                                               " FROM %1 WHERE ID_ITEM_NOTA = %2")
                                    .arg(QString::fromLatin1(tabela))
                                    .arg(item))
            .toString();
    }
};

// The group of the company by its trimmed CNPJ, the whole last day; a company
// without a CNPJ never takes the items of another one without.
TEST_F(CreditoPresumidoNotasTest, GrupoDaEmpresaEPeriodo)
{
    EXPECT_EQ(itens(*saidas(1)), QStringLiteral("11 12"));
    EXPECT_EQ(itens(*saidas(3)), QStringLiteral("14"));
    EXPECT_EQ(itens(*saidas(4)), QStringLiteral("15"));
    EXPECT_EQ(itens(*saidas(5)), QStringLiteral("16"));
}

// "Marcar todas" keeps the marked rows, "Inverter" twice gives the marks
// back, and collecting stores the marked ids under key 99 only.
TEST_F(CreditoPresumidoNotasTest, MarcasEListaDosMarcados)
{
    auto dados = saidas(1);
    kdb::Dataset& ds = *dados;
    ds.moveTo(1);
    ds.setField(QStringLiteral("SELECIONADO"), 1);
    ds.post();
    CreditoPresumidoNotas::marca(ds, 2);
    CreditoPresumidoNotas::marca(ds, 2);
    EXPECT_EQ(ds.value(0, 0).toInt() * 10 + ds.value(1, 0).toInt(), 1);
    CreditoPresumidoNotas::marca(ds, 0);
    EXPECT_EQ(CreditoPresumidoNotas::coletaSelecionados(ds), 2);
    CreditoPresumidoNotas::marca(ds, 1);
    ds.moveTo(1);
    ds.setField(QStringLiteral("SELECIONADO"), 1);
    EXPECT_EQ(CreditoPresumidoNotas::coletaSelecionados(ds), 1); // the pending mark is posted first
    EXPECT_EQ(db().selectValue(QStringLiteral("SELECT group_concat(NUMERO) FROM KORVA.CLAUSULA_IN WHERE CHAVE = 99")).toInt(),
              ds.value(1, ds.fieldIndex(QStringLiteral("ID_ITEM_NOTA"))).toInt());
    // Marks never touch the items.
    EXPECT_EQ(codigos("KORVA_VEN.ITEM_SAIDA_PRODUTO", 11), QStringLiteral("- - -"));
}

// Every marked exit item gets the codes in whichever of its two tables it
// lives, entries and unmarked items keep theirs; trimmed-empty texts write
// Null, others go as typed.
TEST_F(CreditoPresumidoNotasTest, GravacaoEmLote)
{
    auto dados = saidas(1);
    kdb::Dataset& ds = *dados;
    CreditoPresumidoNotas::marca(ds, 0);
    ASSERT_EQ(CreditoPresumidoNotas::coletaSelecionados(ds), 2);
    CreditoPresumidoNotas::atualizaSelecionados(db(), true, QStringLiteral(" MS020002"), QStringLiteral("10"),
                                                QStringLiteral("MS10000001"));
    EXPECT_EQ(codigos("KORVA_VEN.ITEM_SAIDA_PRODUTO", 11), QStringLiteral("[ MS020002] 10 [MS10000001]"));
    EXPECT_EQ(codigos("KORVA_MAT.ITEM_NOTA_SERVICO", 12), QStringLiteral("[ MS020002] 10 [MS10000001]"));
    EXPECT_EQ(codigos("KORVA_VEN.ITEM_SAIDA_PRODUTO", 13), QStringLiteral("- - -"));
    EXPECT_EQ(codigos("KORVA_MAT.ITEM_ENTRADA", 11), QStringLiteral("[ENTRADA] - -"));
    // The view shows them, with the history's description.
    EXPECT_EQ(db().selectValue(QStringLiteral("SELECT COD_AJUSTE_PRESUMIDO_APURACAO || ' ' || DESCRICAO_HIST_CRED_PRESUMIDO"
                                              " FROM KORVA_FIS.V_NOTA_SAIDA_ICMS WHERE ID_ITEM_NOTA = 12"))
                  .toString(),
              QStringLiteral("MS10000001 Devolucao de vendas"));

    CreditoPresumidoNotas::atualizaSelecionados(db(), true, QStringLiteral("   "), QString(), QString());
    EXPECT_EQ(codigos("KORVA_MAT.ITEM_NOTA_SERVICO", 12), QStringLiteral("- - -"));
}

// One item: an empty code writes Null, blanks are kept, history 0 is Null.
TEST_F(CreditoPresumidoNotasTest, GravacaoDeUmItem)
{
    CreditoPresumidoNotas::atualizaItem(db(), false, QStringLiteral("  "), QString(), 0, 11);
    EXPECT_EQ(codigos("KORVA_MAT.ITEM_ENTRADA", 11), QStringLiteral("[  ] - -"));
    CreditoPresumidoNotas::atualizaItem(db(), true, QString(), QStringLiteral("AP1"), 11, 12);
    EXPECT_EQ(codigos("KORVA_MAT.ITEM_NOTA_SERVICO", 12), QStringLiteral("- 11 [AP1]"));
}

// Exactly two of the three fields filled is refused, naming the one missing.
TEST_F(CreditoPresumidoNotasTest, RegraDaJanelaDeAlteracao)
{
    using F = CreditoPresumidoNotas::Falta;
    const struct {
        bool c, a, h;
        F falta;
    } casos[] = {{false, false, false, F::Nenhuma}, {true, false, false, F::Nenhuma}, {false, true, false, F::Nenhuma},
                 {false, false, true, F::Nenhuma},  {true, true, true, F::Nenhuma},    {false, true, true, F::CodigoAjuste},
                 {true, false, true, F::CodigoAjusteApuracao}, {true, true, false, F::Historico}};
    for (const auto& c : casos)
        EXPECT_EQ(CreditoPresumidoNotas::faltaNaGravacao(c.c, c.a, c.h), c.falta) << c.c << c.a << c.h;
    EXPECT_EQ(CreditoPresumidoNotas::mensagem(F::CodigoAjusteApuracao),
              QStringLiteral("Atenção! O Código Ajuste Apuração ICMS deve ser informado."));
}

// Key 99 of one user's connection is not seen by another's.
TEST(ChaveSelecionados, PrivadaDaConexao)
{
    TempDir pasta;
    const QString arquivo = pasta.path() + QStringLiteral("/korva.db");
    sqlite3* a = erp::openDatabase(arquivo, true);
    sqlite3* b = erp::openDatabase(arquivo, false);
    kdb::Connection ca;
    kdb::Connection cb;
    ca.adopt(a);
    cb.adopt(b);
    ca.execute(QStringLiteral("INSERT INTO KORVA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (99, 11)"));
    EXPECT_EQ(cb.selectValue(QStringLiteral("SELECT COUNT(*) FROM KORVA.CLAUSULA_IN WHERE CHAVE = 99")).toInt(), 0);
    EXPECT_EQ(ca.selectValue(QStringLiteral("SELECT COUNT(*) FROM KORVA.CLAUSULA_IN WHERE CHAVE = 99")).toInt(), 1);
    ca.dropHandle();
    cb.dropHandle();
    sqlite3_close_v2(b);
    sqlite3_close_v2(a);
}

} // namespace
