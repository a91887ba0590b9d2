// The ERP's assessment routines: ICMS ST and DIFAL/FCP per state, the state
// funds and the presumed credit, and what a second run keeps.
#include "ApuracaoFixture.h"

#include <assessment/computation/CalculoApuracao.h>
#include <assessment/computation/PagamentoApuracao.h>
#include <assessment/computation/ResumoApuracao.h>
#include <assessment/computation/ResumoEstados.h>
#include <assessment/computation/ResumoFundos.h>

#include <support/QtPrinters.h>

#include <map>

namespace {

class RotinasApuracaoTest : public ApuracaoFixture {
protected:
    void SetUp() override
    {
        ApuracaoFixture::SetUp();
        mes(9, 1, 2023, 2);
        mes(10, 1, 2023, 3);
    }
    // UF -> the summary row of that state.
    std::map<QString, ResumoEstados::Linha> porEstado(ResumoEstados::Tipo tipo, double id = 10)
    {
        std::map<QString, ResumoEstados::Linha> m;
        const ResumoEstados resumo = ResumoEstados::abre(db(), tipo, id);
        for (const ResumoEstados::Linha& l : resumo.linhas())
            m.emplace(l.uf, l);
        return m;
    }
    CalculoApuracao calculo{db()};
};

// Exits retain ST for their customer's state; returned sales give it back; the
// previous month's carried balance opens the state's row.
//   SP: exits 80.00 (cancelled, voided and other-group exits left out), returns 15.00,
//       opening 5.00 -> 80.00 - 20.00 = 60.00, less a 5.00 deduction line = 55.00 to pay
//   PR: exits 20.00 -> 20.00;  RJ: only the opening 7.00 -> 7.00 carried
TEST_F(RotinasApuracaoTest, IcmsStPorEstado)
{
    script(QStringLiteral("INSERT INTO \"KORVA_FIS.APURACAO_ICMS_ST\" (ID_APURACAO_ICMS_ST, ID_APURACAO_ICMS, UF,"
                          " SALDO_CREDOR_TRANSPORTAR) VALUES (901, 9, 'SP', 5), (902, 9, 'RJ', 7)"));
    const Nota notas[] = {
        {.saida = true, .empresa = 1, .uf = "SP", .cfop = "6403", .st = 80.00},
        {.saida = true, .empresa = 2, .uf = "PR", .cfop = "6403", .st = 20.00},
        {.saida = true, .empresa = 1, .uf = "SP", .cfop = "6403", .st = 1000.00, .codSit = "02"},
        {.saida = true, .empresa = 1, .uf = "SP", .cfop = "6403", .st = 500.00, .situacao = "C"},
        {.saida = true, .empresa = 3, .uf = "SP", .cfop = "6403", .st = 300.00},
        {.saida = false, .empresa = 1, .uf = "SP", .cfop = "2411", .st = 15.00},
        {.saida = false, .empresa = 1, .uf = "SP", .cfop = "2.102", .st = 500.00},
    };
    for (const Nota& n : notas)
        nota(n);

    calculo.GerarApuracaoIcmsST(10);
    const double idSp = valor(QStringLiteral("SELECT ID_APURACAO_ICMS_ST FROM KORVA_FIS.APURACAO_ICMS_ST"
                                             " WHERE ID_APURACAO_ICMS = 10 AND UF = 'SP'"))
                            .toDouble();
    script(QStringLiteral("INSERT INTO \"KORVA_FIS.APURACAO_ICMS_ST_ITEM\" (ID_APURACAO_ICMS_ST_ITEM, ID_APURACAO_ICMS_ST,"
                          " ID_HISTORICO_ICMS, VALOR) VALUES (1, %1, 5, 5)")
               .arg(idSp));
    PagamentoApuracao::gravaIcmsSt(db(), idSp, 3, QStringLiteral("100099"), QDate(2023, 4, 9));
    calculo.GerarApuracaoIcmsST(10); // a second run keeps the row, its line and its payment data

    auto st = porEstado(ResumoEstados::Tipo::IcmsSt);
    ASSERT_EQ(st.size(), 3u);
    const ResumoEstados::Linha& sp = st.at(QStringLiteral("SP"));
    EXPECT_EQ(sp.id, idSp);
    EXPECT_EQ(sp.valor(QStringLiteral("VALOR_IMPOSTO_ICMS_DEBITO")), 80.00);
    EXPECT_EQ(sp.valor(QStringLiteral("DEVOLUCAO_ICMS")), 15.00);
    EXPECT_EQ(sp.valor(QStringLiteral("VALOR_IMPOSTO_ICMS_CREDITO")), 0.00);
    EXPECT_EQ(sp.valor(QStringLiteral("SALDO_CREDOR_ICMS")), 5.00);
    EXPECT_EQ(sp.valor(QStringLiteral("TOTAL_CREDITO_IMPOSTO_ICMS")), 20.00);
    EXPECT_EQ(sp.valor(QStringLiteral("SALDO_DEVEDOR_ICMS")), 60.00);
    EXPECT_EQ(sp.valor(QStringLiteral("IMPOSTO_RECOLHER_ICMS")), 55.00);
    EXPECT_EQ(sp.codigoReceitaEfd.toString(), QStringLiteral("100099"));
    EXPECT_EQ(sp.dataVencimentoRecolher.toString(), QStringLiteral("2023-04-09"));
    EXPECT_EQ(st.at(QStringLiteral("PR")).valor(QStringLiteral("IMPOSTO_RECOLHER_ICMS")), 20.00);
    EXPECT_EQ(st.at(QStringLiteral("RJ")).valor(QStringLiteral("SALDOCR_TRANS_SEGUINTE_ICMS")), 7.00);
    EXPECT_EQ(st.at(QStringLiteral("RJ")).valor(QStringLiteral("IMPOSTO_RECOLHER_ICMS")), 0.00);

    // PR loses its movement: the row goes; SP loses its movement but keeps the
    // user's line and payment data, with its values at 0.
    script(QStringLiteral("DELETE FROM \"KORVA_FIS.V_NOTA_SAIDA_ICMS\"; DELETE FROM \"KORVA_FIS.V_NOTA_ENTRADA_ICMS\";"
                          "DELETE FROM \"KORVA_FIS.APURACAO_ICMS_ST\" WHERE ID_APURACAO_ICMS = 9"));
    calculo.GerarApuracaoIcmsST(10);
    st = porEstado(ResumoEstados::Tipo::IcmsSt);
    ASSERT_EQ(st.size(), 1u);
    EXPECT_EQ(st.at(QStringLiteral("SP")).id, idSp);
    EXPECT_EQ(st.at(QStringLiteral("SP")).valor(QStringLiteral("VALOR_IMPOSTO_ICMS_DEBITO")), 0.00);
}

// The deductions of an ST state above its balance: the amount to pay goes
// negative and nothing is carried (the summary's own arithmetic).
TEST_F(RotinasApuracaoTest, IcmsStDeducaoMaiorQueOSaldo)
{
    nota({.saida = true, .uf = "SP", .cfop = "6403", .st = 10.00});
    calculo.GerarApuracaoIcmsST(10);
    script(QStringLiteral("INSERT INTO \"KORVA_FIS.APURACAO_ICMS_ST_ITEM\" (ID_APURACAO_ICMS_ST_ITEM, ID_APURACAO_ICMS_ST,"
                          " ID_HISTORICO_ICMS, VALOR) SELECT 1, ID_APURACAO_ICMS_ST, 5, 25 FROM \"KORVA_FIS.APURACAO_ICMS_ST\""));
    const auto sp = porEstado(ResumoEstados::Tipo::IcmsSt).at(QStringLiteral("SP"));
    EXPECT_EQ(sp.valor(QStringLiteral("IMPOSTO_RECOLHER_ICMS")), -15.00);
    EXPECT_EQ(sp.valor(QStringLiteral("SALDOCR_TRANS_SEGUINTE_ICMS")), 0.00);
}

// DIFAL and FCP of interstate sales to final consumers, per destination state:
//   DIFAL SP: exits 40.00, returned 4.00, a 6.00 deduction line -> 36.00 - 6.00 = 30.00
//   DIFAL RJ: exits 10.00, a 50.00 other-credits line -> -40.00: 40.00 carried
//   FCP   SP: exits 8.00, returned 1.00 -> 7.00
// The use-and-consumption DIFAL of a purchase belongs to no state's row.
TEST_F(RotinasApuracaoTest, DifalEFcpPorEstado)
{
    const Nota notas[] = {
        {.saida = true, .empresa = 1, .uf = "SP", .cfop = "6108", .difal = 40.00, .fcp = 8.00},
        {.saida = true, .empresa = 2, .uf = "RJ", .cfop = "6108", .difal = 10.00},
        {.saida = true, .empresa = 1, .uf = "SP", .cfop = "6108", .difal = 99.00, .situacao = "G"},
        {.saida = false, .empresa = 1, .uf = "SP", .cfop = "2202", .difal = 4.00, .fcp = 1.00},
        {.saida = false, .empresa = 1, .uf = "PR", .cfop = "2556", .difal = 99.00},
    };
    for (const Nota& n : notas)
        nota(n);
    calculo.GerarApuracaoDIFAL(10);
    EXPECT_EQ(conta(QStringLiteral("KORVA_FIS.APURACAO_DIFAL")), 3);
    script(QStringLiteral(
        "INSERT INTO \"KORVA_FIS.APURACAO_DIFAL_ITEM\" (ID_APURACAO_DIFAL_ITEM, ID_APURACAO_DIFAL, ID_HISTORICO_ICMS, VALOR)"
        " SELECT 1, ID_APURACAO_DIFAL, 5, 6 FROM \"KORVA_FIS.APURACAO_DIFAL\" WHERE UF = 'SP' AND ORIGEM = 'D';"
        "INSERT INTO \"KORVA_FIS.APURACAO_DIFAL_ITEM\" (ID_APURACAO_DIFAL_ITEM, ID_APURACAO_DIFAL, ID_HISTORICO_ICMS, VALOR)"
        " SELECT 2, ID_APURACAO_DIFAL, 3, 50 FROM \"KORVA_FIS.APURACAO_DIFAL\" WHERE UF = 'RJ' AND ORIGEM = 'D';"));
    calculo.GerarApuracaoDIFAL(10); // the stored balances take the lines in

    const auto difal = porEstado(ResumoEstados::Tipo::Difal);
    const auto fcp = porEstado(ResumoEstados::Tipo::Fcp);
    ASSERT_EQ(difal.size(), 2u);
    ASSERT_EQ(fcp.size(), 1u);
    const auto& sp = difal.at(QStringLiteral("SP"));
    EXPECT_EQ(sp.valor(QStringLiteral("VALOR_IMPOSTO_DIFAL_DEBITO")), 40.00);
    EXPECT_EQ(sp.valor(QStringLiteral("VALOR_IMPOSTO_DIFAL_CREDITO")), 4.00);
    EXPECT_EQ(sp.valor(QStringLiteral("SALDO_DEVEDOR_DIFAL")), 36.00);
    EXPECT_EQ(sp.valor(QStringLiteral("DEDUCAO_DIFAL")), 6.00);
    EXPECT_EQ(sp.valor(QStringLiteral("IMPOSTO_RECOLHER_DIFAL")), 30.00);
    const auto& rj = difal.at(QStringLiteral("RJ"));
    EXPECT_EQ(rj.valor(QStringLiteral("IMPOSTO_RECOLHER_DIFAL")), 0.00);
    EXPECT_EQ(rj.valor(QStringLiteral("SALDOCR_TRANS_SEGUINTE_DIFAL")), 40.00);
    const auto& fsp = fcp.at(QStringLiteral("SP"));
    EXPECT_EQ(fsp.valor(QStringLiteral("VALOR_IMPOSTO_DIFAL_DEBITO")), 8.00);
    EXPECT_EQ(fsp.valor(QStringLiteral("VALOR_IMPOSTO_DIFAL_CREDITO")), 1.00);
    EXPECT_EQ(fsp.valor(QStringLiteral("IMPOSTO_RECOLHER_DIFAL")), 7.00);
}

class FundosTest : public RotinasApuracaoTest {
protected:
    void SetUp() override
    {
        RotinasApuracaoTest::SetUp();
        // MS: order category 100 pays FUNDERSUL 2% and FEEF 1%, category 200 FUNDEINFRA 1.65%.
        script(QStringLiteral(
            "INSERT INTO \"KORVA_VEN.CATEGORIA_AJUSTES_EFD\" (ID_CATEGORIA_AJUSTES_EFD, FINALIDADE, UF, ID_CATEGORIA,"
            " ID_HISTORICO_ICMS, CODIGO_AJUSTE_DOC_FISCAL, PERCENTUAL) VALUES"
            " (1, 'FU', 'MS', 100, 7, 'MS000001', 2), (2, 'FE', 'MS', 100, 8, 'MS000002', 1),"
            " (3, 'FI', 'MS', 200, 9, 'MS000003', 1.65), (4, 'FU', 'GO', 100, 7, 'GO000001', 50);"
            "INSERT INTO \"KORVA_VEN.PARAMETROS\" (CODIGO_EMPRESA, RECOLHIMENTO_FUNDEINFRA, GERAR_CONTRIBUICAO_FUNDEINFRA)"
            " VALUES (1, 'A', 1);"));
        const Nota notas[] = {
            {.saida = true, .empresa = 1, .valorContabil = 10000.00, .categoria = 100},
            {.saida = true, .empresa = 2, .valorContabil = 5000.00, .categoria = 100},
            {.saida = true, .empresa = 1, .valorContabil = 2000.00, .categoria = 200},
            {.saida = true, .empresa = 2, .valorContabil = 1000.00, .categoria = 200},
            {.saida = true, .empresa = 1, .valorContabil = 7000.00, .categoria = 100, .situacao = "C"},
        };
        for (const Nota& n : notas)
            nota(n);
    }
    QVariant linhaAutomatica(const char* origem, const char* coluna)
    {
        return valor(QStringLiteral("SELECT %1 FROM KORVA_FIS.APURACAO_ICMS_ITEM WHERE ID_APURACAO_ICMS = 10"
                                    " AND ORIGEM = '%2' AND AUTOMATICO = 1")
                         .arg(QString::fromLatin1(coluna), QString::fromLatin1(origem)));
    }
};

// FEEF 1% and FUNDERSUL 2% of the group's 15 000.00 of category 100 (the cancelled
// exit left out); FUNDEINFRA 1.65% of company 1's own 2 000.00 of category 200.
TEST_F(FundosTest, LinhasDosFundos)
{
    calculo.Apura(10);
    EXPECT_EQ(linhaAutomatica("F", "VALOR").toDouble(), 150.00);
    EXPECT_EQ(linhaAutomatica("F", "DATA_VENCIMENTO").toString(), QStringLiteral("2023-04-05"));
    EXPECT_EQ(linhaAutomatica("U", "VALOR").toDouble(), 300.00);
    EXPECT_EQ(linhaAutomatica("U", "CODIGO_AJUSTE").toString(), QStringLiteral("MS000001"));
    EXPECT_EQ(linhaAutomatica("U", "DATA_VENCIMENTO").toString(), QStringLiteral("2023-04-10"));
    EXPECT_EQ(linhaAutomatica("I", "VALOR").toDouble(), 33.00);
    EXPECT_EQ(linhaAutomatica("I", "DATA_VENCIMENTO").toString(), QStringLiteral("2023-04-20"));

    const auto fundersul = ResumoFundos::fundersul(db(), 10);
    ASSERT_EQ(fundersul.size(), 1u);
    EXPECT_EQ(fundersul[0].valor, 300.00);
    EXPECT_EQ(fundersul[0].idTabelaObrigacaoIcms, QStringLiteral("90"));
    EXPECT_EQ(fundersul[0].codigoReceitaEfd, QStringLiteral("910"));
    const auto fundeinfra = ResumoFundos::fundeinfra(db(), 10, 1, QDate(2023, 3, 1), QDate(2023, 3, 31));
    EXPECT_EQ(fundeinfra.valor.toDouble(), 33.00);
    EXPECT_EQ(fundeinfra.dataVencimento, QDate(2023, 4, 20));
    EXPECT_TRUE(ResumoFundos::GeraContribuicaoFundeinfra(db(), 1));
    EXPECT_FALSE(ResumoFundos::GeraContribuicaoFundeinfra(db(), 3));
    // FEEF and FUNDERSUL show as extra-assessment amounts and change no total.
    const ResumoApuracao r = ResumoApuracao::abre(db(), QDate(2023, 3, 1), QDate(2023, 3, 31), 1, 10);
    EXPECT_EQ(r[QStringLiteral("DEBITOS_EXTRA_APURACAO")], 450.00);
    EXPECT_EQ(r[QStringLiteral("TOTAL_DEBITO_IMPOSTO_ICMS")], 0.00);
}

// A second run replaces only its own lines: the FUNDERSUL line keeps its id and
// the due date the user edited; the user's own fund line stays; a due date given
// for FUNDEINFRA is written.
TEST_F(FundosTest, SegundaApuracaoMantemOQueEDoUsuario)
{
    calculo.Apura(10);
    const double idFundersul = linhaAutomatica("U", "ID_APURACAO_ICMS_ITEM").toDouble();
    PagamentoApuracao::gravaVencimentoFundersul(db(), idFundersul, QDate(2023, 4, 12));
    linha(10, hist::Fundersul, 1.00, QStringLiteral("U"));
    nota({.saida = true, .empresa = 1, .valorContabil = 1000.00, .categoria = 100});

    calculo.Apura(10, QDate(2023, 4, 25));
    EXPECT_EQ(linhaAutomatica("U", "ID_APURACAO_ICMS_ITEM").toDouble(), idFundersul);
    EXPECT_EQ(linhaAutomatica("U", "VALOR").toDouble(), 320.00);
    EXPECT_EQ(linhaAutomatica("U", "DATA_VENCIMENTO").toString(), QStringLiteral("2023-04-12"));
    EXPECT_EQ(linhaAutomatica("F", "VALOR").toDouble(), 160.00);
    EXPECT_EQ(linhaAutomatica("I", "DATA_VENCIMENTO").toString(), QStringLiteral("2023-04-25"));
    EXPECT_EQ(conta(QStringLiteral("KORVA_FIS.APURACAO_ICMS_ITEM"), QStringLiteral("ORIGEM = 'U'")), 2);
    EXPECT_EQ(conta(QStringLiteral("KORVA_FIS.APURACAO_ICMS_ITEM"), QStringLiteral("AUTOMATICO = 1")), 3);
}

// Before March 2019 FUNDERSUL is not computed; a company that does not collect
// FUNDEINFRA by assessment loses the automatic FUNDEINFRA lines of an earlier run.
TEST_F(FundosTest, FundersulSoDesdeMarco2019EFundeinfraSoComParametro)
{
    mes(30, 1, 2019, 2);
    nota({.saida = true, .empresa = 1, .data = "2019-02-10", .valorContabil = 1000.00, .categoria = 100});
    EXPECT_FALSE(calculo.Apura(30).fundersulApurado);
    EXPECT_EQ(conta(QStringLiteral("KORVA_FIS.APURACAO_ICMS_ITEM"), QStringLiteral("ID_APURACAO_ICMS = 30 AND ORIGEM = 'U'")),
              0);
    EXPECT_EQ(conta(QStringLiteral("KORVA_FIS.APURACAO_ICMS_ITEM"), QStringLiteral("ID_APURACAO_ICMS = 30 AND ORIGEM = 'F'")),
              1);

    calculo.Apura(10);
    script(QStringLiteral("UPDATE \"KORVA_VEN.PARAMETROS\" SET GERAR_CONTRIBUICAO_FUNDEINFRA = 0"));
    calculo.Apura(10);
    EXPECT_EQ(conta(QStringLiteral("KORVA_FIS.APURACAO_ICMS_ITEM"), QStringLiteral("ORIGEM = 'I'")), 0);
    EXPECT_FALSE(ResumoFundos::fundeinfra(db(), 10, 1, QDate(2023, 3, 1), QDate(2023, 3, 31)).valor.isValid());
}

// The FUNDEINFRA lines of a partial are copied into its principal, and follow it.
TEST_F(FundosTest, FundeinfraDaParcialCopiadaNaPrincipal)
{
    apuracao(11, 1, QDate(2023, 3, 1), QDate(2023, 3, 15));
    parcial(1, 10, 11);
    calculo.GerarApuracaoFundeinfra(1, 10, 11, QDate(2023, 3, 1), QDate(2023, 3, 15), {});
    const QVariant idParcial = valor(QStringLiteral(
        "SELECT ID_APURACAO_ICMS_ITEM FROM KORVA_FIS.APURACAO_ICMS_ITEM WHERE ID_APURACAO_ICMS = 11 AND ORIGEM = 'I'"));
    ASSERT_TRUE(idParcial.isValid());
    EXPECT_EQ(valor(QStringLiteral("SELECT VALOR FROM KORVA_FIS.APURACAO_ICMS_ITEM WHERE ID_APURACAO_ICMS = 10"
                                   " AND ID_APURACAO_ICMS_ITEM_PARCIAL = %1")
                        .arg(idParcial.toString()))
                  .toDouble(),
              33.00);
    script(QStringLiteral("DELETE FROM \"KORVA_FIS.V_NOTA_SAIDA_ICMS\" WHERE ID_CATEGORIA = 200"));
    calculo.GerarApuracaoFundeinfra(1, 10, 11, QDate(2023, 3, 1), QDate(2023, 3, 15), {});
    EXPECT_EQ(conta(QStringLiteral("KORVA_FIS.APURACAO_ICMS_ITEM"), QStringLiteral("ORIGEM = 'I'")), 0);
}

TEST_F(RotinasApuracaoTest, VencimentoFundeinfra)
{
    const struct {
        const char* data;
        const char* esperado;
    } casos[] = {
        {"2023-03-31", "2023-04-20"}, // a Thursday
        {"2023-04-01", "2023-05-22"}, // the 20th is a Saturday
        {"2023-07-31 10:00:00", "2023-08-21"}, // a Sunday
        {"2023-12-15", "2024-01-22"}, // a Saturday in the next year
    };
    for (const auto& c : casos)
        EXPECT_EQ(valor(QStringLiteral("SELECT korva_fis.pkg_apuracao_icms.calcula_vencimento_fundeinfra(1, '%1')")
                            .arg(QString::fromLatin1(c.data)))
                      .toString(),
                  QString::fromLatin1(c.esperado))
            << c.data;
    EXPECT_TRUE(valor(QStringLiteral("SELECT korva_fis.pkg_apuracao_icms.calcula_vencimento_fundeinfra(1, NULL)")).isNull());
}

// Presumed credit by history and adjustment code: 12.34 given on an entry plus
// 2.5% of 1 000.00 on an exit under the same code = 37.34; an item without a code
// takes its history's own (MS020099); voided items are left out.
TEST_F(RotinasApuracaoTest, CreditoPresumido)
{
    script(QStringLiteral(
        "INSERT INTO \"KORVA_FIS.V_NOTA_ENTRADA_ICMS\" (CODIGO_EMPRESA, DATA_SAIDA_ENTRADA, COD_SIT,"
        " ID_HISTORICO_CRED_PRESUMIDO, COD_AJUSTE_PRESUMIDO_APURACAO, VALOR_CREDITO_PRESUMIDO) VALUES"
        " (1, '2023-03-03', '00', 10, 'MS020001', 12.34), (1, '2023-03-04', '02', 10, 'MS020001', 500);"
        "INSERT INTO \"KORVA_FIS.V_NOTA_SAIDA_ICMS\" (CODIGO_EMPRESA, DATA_EMISSAO, COD_SIT, SITUACAO_NFE,"
        " ID_HISTORICO_CRED_PRESUMIDO, COD_AJUSTE_PRESUMIDO_APURACAO, BASE_CREDITO_PRESUMIDO, ALIQUOTA_CREDITO_PRESUMIDO,"
        " VALOR_CREDITO_PRESUMIDO) VALUES"
        " (2, '2023-03-09', '00', 'A', 10, 'MS020001', 1000, 2.5, 0),"
        " (1, '2023-03-09', '00', 'A', 10, NULL, 200, 5, NULL);"));
    calculo.Pr_GerarApuracaoCreditoPresumido(1, 10, 0, QDate(2023, 3, 1), QDate(2023, 3, 31));
    EXPECT_EQ(valor(QStringLiteral("SELECT VALOR FROM KORVA_FIS.APURACAO_ICMS_ITEM WHERE CODIGO_AJUSTE = 'MS020001'"
                                   " AND ORIGEM = 'P' AND TIPO_AJUSTE = 'CP' AND AUTOMATICO = 1"))
                  .toDouble(),
              37.34);
    EXPECT_EQ(valor(QStringLiteral("SELECT VALOR FROM KORVA_FIS.APURACAO_ICMS_ITEM WHERE CODIGO_AJUSTE = 'MS020099'"))
                  .toDouble(),
              10.00);
    const ResumoApuracao r = ResumoApuracao::abre(db(), QDate(2023, 3, 1), QDate(2023, 3, 31), 1, 10);
    EXPECT_EQ(r[QStringLiteral("OUTROS_CREDITO_ICMS")], 47.34);
}

// The DIFAL warning of the book parameters: one per computation when the
// company has use-and-consumption DIFAL entries coded for the assessment.
TEST_F(RotinasApuracaoTest, AvisoDosParametrosDoDifal)
{
    EXPECT_TRUE(calculo.Apura(10).avisos.isEmpty());
    script(QStringLiteral(
        "UPDATE \"KORVA_FIS.EMPRESA\" SET GERAR_REGISTRO_C197 = 1 WHERE CODIGO_EMPRESA = 1;"
        "INSERT INTO \"KORVA_FIS.V_NOTA_ENTRADA_ICMS\" (CODIGO_EMPRESA, DATA_SAIDA_ENTRADA, COD_SIT,"
        " DIFERENCIAL_ALIQUOTA_ICMS, VALOR_ICMS_DIFERENCIAL, COD_AJUSTE_DIFAL) VALUES (1, '2023-03-03', '00', 5, 9.99, 'MS70000001');"));
    EXPECT_EQ(calculo.Apura(10).avisos,
              QStringList{QStringLiteral("Código de Obrigação e Código Receita para o Difal não informados nos Parametros"
                                         " Livros Fiscais! Por favor verifique!.")});
    script(QStringLiteral("INSERT INTO \"KORVA_FIS.PARAMETRO_LIVROS\" (CODIGO_EMPRESA, ID_TABELA_OBRIGACAO_DIFAL,"
                          " CODIGO_RECEITA_DIFAL) VALUES (1, 3, NULL)"));
    EXPECT_EQ(calculo.Apura(10).avisos,
              QStringList{QStringLiteral("Código Receita para o Difal não informados nos Parametros Livros Fiscais! Por"
                                         " favor verifique!.")});
    script(QStringLiteral("UPDATE \"KORVA_FIS.PARAMETRO_LIVROS\" SET CODIGO_RECEITA_DIFAL = '1141'"));
    EXPECT_TRUE(calculo.Apura(10).avisos.isEmpty());
}

} // namespace
