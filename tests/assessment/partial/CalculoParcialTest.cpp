// The computation of a partial on a small fixture, against hand-worked
// figures: the documents of its own half month, its own lines, the credit
// carried from February; the stamp on the partial and never on the principal;
// the payment checks before the results reach the row; the ST, DIFAL and FCP
// totals each by the principal's formulas; and closing the principal closes it.
#include "../computation/ApuracaoFixture.h"

#include <assessment/book/DadosLivro.h>
#include <assessment/computation/CalculoApuracao.h>
#include <assessment/computation/FechamentoApuracao.h>
#include <assessment/computation/RecusaApuracao.h>
#include <assessment/partial/CalculoApuracaoParcial.h>
#include <assessment/partial/ResumoParcial.h>

#include <framework/core/FrameworkError.h>

#include <support/QtPrinters.h>

namespace {

class CalculoParcialTest : public ApuracaoFixture {
protected:
    void SetUp() override
    {
        ApuracaoFixture::SetUp();
        mes(9, 1, 2023, 2, QStringLiteral("2023-03-02 10:00:00"), QStringLiteral("2023-03-01 09:00:00"));
        db().execute(QStringLiteral("UPDATE KORVA_FIS.APURACAO_ICMS SET SALDO_CREDOR_TRANSPORTAR = 100 WHERE ID_APURACAO_ICMS = 9"));
        mes(10, 1, 2023, 3);
        apuracao(20, 1, QDate(2023, 3, 1), QDate(2023, 3, 15));
        parcial(1, 10, 20);
        // Inside the half month (company 2 is of the same group), outside it, and of another group.
        nota({.saida = true, .empresa = 2, .data = "2023-03-10", .icms = 1000.00, .ipi = 100.00});
        nota({.saida = true, .data = "2023-03-20", .icms = 500.00, .ipi = 50.00});
        nota({.saida = true, .empresa = 3, .data = "2023-03-10", .icms = 70.00});
        nota({.saida = false, .data = "2023-03-05", .cfop = "1101", .icms = 300.00, .ipi = 40.00});
        linha(20, hist::OutrosCreditos, 50.00);
        linha(20, hist::Deducao, 20.00);
        linha(10, hist::OutrosDebitos, 999.00); // the principal's own line never counts in the partial
        relogio(QDateTime(QDate(2023, 3, 16), QTime(8, 30)));
    }
    void pagamento()
    {
        db().execute(QStringLiteral("UPDATE KORVA_FIS.APURACAO_ICMS SET ID_TABELA_OBRIGACAO_ICMS = 1,"
                                    " CODIGO_RECEITA_EFD = '1015', DATA_VENCIMENTO_RECOLHER = '2023-03-20'"
                                    " WHERE ID_APURACAO_ICMS = 20"));
    }
    CalculoApuracaoParcial calculo{db()};
};

// D = 1000; C = 300 + 50 + 100 (February) = 450; E = 20:
// devedor 550, a recolher 530. IPI: 100 - 40 = 60.
TEST_F(CalculoParcialTest, ResumoDaQuinzena)
{
    const ResumoApuracao r = ResumoParcial::abre(db(), QDate(2023, 3, 1), QDate(2023, 3, 15), 1, 20, 10);
    EXPECT_EQ(r[QStringLiteral("VALOR_IMPOSTO_ICMS_DEBITO")], 1000.00);
    EXPECT_EQ(r[QStringLiteral("VALOR_IMPOSTO_ICMS_CREDITO")], 300.00);
    EXPECT_EQ(r[QStringLiteral("OUTROS_DEBITOS_ICMS")], 0.00);
    EXPECT_EQ(r[QStringLiteral("OUTROS_CREDITO_ICMS")], 50.00);
    EXPECT_EQ(r[QStringLiteral("SALDO_CREDOR_ICMS")], 100.00);
    EXPECT_EQ(r[QStringLiteral("TOTAL_CREDITO_IMPOSTO_ICMS")], 450.00);
    EXPECT_EQ(r[QStringLiteral("SALDO_DEVEDOR_ICMS")], 550.00);
    EXPECT_EQ(r[QStringLiteral("IMPOSTO_RECOLHER_ICMS")], 530.00);
    EXPECT_EQ(r[QStringLiteral("SALDOCR_TRANS_SEGUINTE_ICMS")], 0.00);
    EXPECT_EQ(r[QStringLiteral("SALDO_DEVEDOR_IPI")], 60.00);
    EXPECT_EQ(r[QStringLiteral("IMPOSTO_RECOLHER_IPI")], 60.00);
}

// The second half of the month carries the first half's credit; the
// principal's own balance never does.
TEST_F(CalculoParcialTest, SegundaQuinzenaTomaOSaldoDaPrimeira)
{
    apuracao(21, 1, QDate(2023, 3, 16), QDate(2023, 3, 31));
    parcial(2, 10, 21);
    db().execute(QStringLiteral("UPDATE KORVA_FIS.APURACAO_ICMS SET SALDO_CREDOR_TRANSPORTAR = CASE ID_APURACAO_ICMS"
                                " WHEN 20 THEN 35 WHEN 10 THEN 7000 END WHERE ID_APURACAO_ICMS IN (10, 20)"));
    const ResumoApuracao r = ResumoParcial::abre(db(), QDate(2023, 3, 16), QDate(2023, 3, 31), 1, 21, 10);
    EXPECT_EQ(r[QStringLiteral("SALDO_CREDOR_ICMS")], 35.00);
    EXPECT_EQ(r[QStringLiteral("VALOR_IMPOSTO_ICMS_DEBITO")], 500.00);
}

// A due ICMS without payment data is refused, and the refused run leaves no
// stamp and no results (its lines and state rows stay, for the payment data
// of the states they list); with the data the run stamps the partial,
// copies its results and computes the principal, which never was.
TEST_F(CalculoParcialTest, RecusaNaoCarimbaEComPagamentoConclui)
{
    try {
        calculo.Apura(20, {}, QDate(2023, 3, 16));
        ADD_FAILURE() << "no refusal";
    } catch (const FrameworkError& e) {
        EXPECT_EQ(e.message(),
                  QStringLiteral("Operação não permitida! Por favor informe o Código Obrigação para o ICMS Próprio."));
    }
    EXPECT_EQ(valor(QStringLiteral("SELECT COALESCE(DATA_APURACAO, '-') || '/' || TOTAL_DEBITO FROM KORVA_FIS.APURACAO_ICMS"
                                   " WHERE ID_APURACAO_ICMS = 20")).toString(),
              QStringLiteral("-/0.0"));
    EXPECT_EQ(conta(QStringLiteral("KORVA_FIS.APURACAO_IPI"), QStringLiteral("ID_APURACAO_IPI = 20")), 0);
    EXPECT_TRUE(valor(QStringLiteral("SELECT DATA_APURACAO FROM KORVA_FIS.APURACAO_ICMS WHERE ID_APURACAO_ICMS = 10")).isNull());

    pagamento();
    const CalculoApuracaoParcial::Resultado r = calculo.Apura(20, {}, QDate(2023, 3, 16));
    EXPECT_EQ(r.idPrincipal, 10);
    EXPECT_TRUE(r.principalApurada);
    EXPECT_EQ(valor(QStringLiteral("SELECT USUARIO_APURACAO || ' ' || DATA_APURACAO FROM KORVA_FIS.APURACAO_ICMS"
                                   " WHERE ID_APURACAO_ICMS = 20")).toString(),
              QStringLiteral("FISCAL 2023-03-16 08:30:00"));
    EXPECT_EQ(valor(QStringLiteral("SELECT SALDO_DEVEDOR || '/' || DATA_APURACAO FROM KORVA_FIS.APURACAO_IPI"
                                   " WHERE ID_APURACAO_IPI = 20")).toString(),
              QStringLiteral("60.0/2023-03-16"));
    EXPECT_EQ(valor(QStringLiteral("SELECT VALOR_SAIDA || '|' || VALOR_ENTRADA || '|' || SALDO_CREDOR_PERIODO_ANTERIOR"
                                   " || '|' || TOTAL_DEBITO || '|' || TOTAL_CREDITO || '|' || SALDO_DEVEDOR || '|'"
                                   " || DEDUCAO || '|' || IMPOSTO_RECOLHER || '|' || SALDO_CREDOR_TRANSPORTAR"
                                   " FROM KORVA_FIS.APURACAO_ICMS WHERE ID_APURACAO_ICMS = 20"))
                  .toString(),
              QStringLiteral("1000.0|300.0|100.0|1000.0|450.0|550.0|20.0|530.0|0.0"));
    // The principal is computed (stamped), its results are frozen only by its closing.
    EXPECT_EQ(valor(QStringLiteral("SELECT TOTAL_DEBITO || '/' || COALESCE(USUARIO_APURACAO, '-')"
                                   " FROM KORVA_FIS.APURACAO_ICMS WHERE ID_APURACAO_ICMS = 10")).toString(),
              QStringLiteral("0.0/FISCAL"));
    // A second run finds the principal computed.
    EXPECT_FALSE(calculo.Apura(20, {}, QDate(2023, 3, 16)).principalApurada);
}

// A document's credit counts once in the month: the partial's presumed
// credit of its half month (750.00 of the entry of 05/03) and the principal's
// of the whole month (750.00 + 100.00 of 20/03) are both automatic lines, and
// the principal's summary, its book and its closing take the month's 850.00
// plus the partial's typed 50.00, never the partial's 750.00 again.
TEST_F(CalculoParcialTest, DocumentoContaUmaVezNoMes)
{
    script(QStringLiteral(
        "INSERT INTO \"KORVA_FIS.V_NOTA_ENTRADA_ICMS\" (CODIGO_EMPRESA, DATA_SAIDA_ENTRADA, COD_SIT,"
        " ID_HISTORICO_CRED_PRESUMIDO, VALOR_CREDITO_PRESUMIDO) VALUES"
        " (1, '2023-03-05', '00', 10, 750), (2, '2023-03-20', '00', 10, 100);"));
    pagamento();
    CalculoApuracao(db()).Apura(10);
    calculo.Apura(20, {}, QDate(2023, 3, 16));
    const auto automaticas = [&](int id) {
        return valor(QStringLiteral("SELECT group_concat(VALOR, ' ') FROM KORVA_FIS.APURACAO_ICMS_ITEM"
                                    " WHERE ORIGEM = 'P' AND AUTOMATICO = 1 AND ID_APURACAO_ICMS = %1").arg(id))
            .toString();
    };
    ASSERT_EQ(automaticas(10), QStringLiteral("850.0"));
    ASSERT_EQ(automaticas(20), QStringLiteral("750.0"));

    EXPECT_EQ(ResumoParcial::abre(db(), QDate(2023, 3, 1), QDate(2023, 3, 15), 1, 20, 10)[QStringLiteral("OUTROS_CREDITO_ICMS")],
              800.00);
    const ResumoApuracao principal = ResumoApuracao::abre(db(), QDate(2023, 3, 1), QDate(2023, 3, 31), 1, 10);
    EXPECT_EQ(principal[QStringLiteral("OUTROS_CREDITO_ICMS")], 900.00);
    double livro = 0;
    for (const DadosLivro::ItemLista& l : DadosLivro::abre(db(), QDate(2023, 3, 1), QDate(2023, 3, 31), 1, 10).listasIcms[QStringLiteral("OC")])
        livro += l.valor;
    EXPECT_EQ(livro, 900.00);

    db().execute(QStringLiteral("UPDATE KORVA_FIS.APURACAO_ICMS SET ID_TABELA_OBRIGACAO_ICMS = 1, CODIGO_RECEITA_EFD = '1015',"
                                " DATA_VENCIMENTO_RECOLHER = '2023-04-10' WHERE ID_APURACAO_ICMS = 10"));
    FechamentoApuracao(db()).Fecha(10);
    // D = 1000 + 500 + 999; C = 300 + 900 + 100 (February) = 1300; E = 20.
    EXPECT_EQ(valor(QStringLiteral("SELECT TOTAL_CREDITO || '/' || IMPOSTO_RECOLHER FROM KORVA_FIS.APURACAO_ICMS"
                                   " WHERE ID_APURACAO_ICMS = 10")).toString(),
              QStringLiteral("1300.0/1179.0"));
}

TEST_F(CalculoParcialTest, ParcialFechadaNaoApura)
{
    db().execute(QStringLiteral("UPDATE KORVA_FIS.APURACAO_ICMS SET DATA_FECHAMENTO = '2023-04-01', USUARIO_FECHAMENTO = 'X'"
                                " WHERE ID_APURACAO_ICMS = 20"));
    try {
        calculo.Apura(20, {}, QDate(2023, 3, 16));
        ADD_FAILURE() << "no refusal";
    } catch (const RecusaApuracao& e) {
        EXPECT_EQ(e.message(), QString::fromUtf8(CalculoApuracaoParcial::kParcialFechada));
    }
    EXPECT_TRUE(valor(QStringLiteral("SELECT DATA_APURACAO FROM KORVA_FIS.APURACAO_ICMS WHERE ID_APURACAO_ICMS = 20")).isNull());
}

// The per-state totals of the partial: ST subtracts its deductions, DIFAL and
// FCP each read their own rows, so the FCP row keeps its amount.
TEST_F(CalculoParcialTest, TotaisPorEstadoComAsFormulasDaPrincipal)
{
    db().execute(QStringLiteral("UPDATE KORVA_FIS.APURACAO_ICMS SET DATA_APURACAO = '2023-03-16 08:00:00'"
                                " WHERE ID_APURACAO_ICMS = 20"));
    pagamento();
    script(QStringLiteral(
        "INSERT INTO \"KORVA_FIS.APURACAO_ICMS_ST\" (ID_APURACAO_ICMS_ST, ID_APURACAO_ICMS, UF, VALOR_SAIDA,"
        " ID_TABELA_OBRIGACAO_ICMS, CODIGO_RECEITA_EFD, DATA_VENCIMENTO_RECOLHER) VALUES (1, 20, 'MS', 300, 2, '1', '2023-03-20');"
        "INSERT INTO \"KORVA_FIS.APURACAO_ICMS_ST_ITEM\" (ID_APURACAO_ICMS_ST_ITEM, ID_APURACAO_ICMS_ST, ID_HISTORICO_ICMS,"
        " VALOR) VALUES (1, 1, 5, 40);"
        "INSERT INTO \"KORVA_FIS.APURACAO_DIFAL\" (ID_APURACAO_DIFAL, ID_APURACAO_ICMS, UF, ORIGEM, VALOR_SAIDA_DIFAL,"
        " VALOR_SAIDA_FCP, ID_TABELA_OBRIGACAO_ICMS, CODIGO_RECEITA_EFD, DATA_VENCIMENTO_RECOLHER) VALUES"
        " (1, 20, 'SP', 'D', 200, 0, 4, '2', '2023-03-20'), (2, 20, 'SP', 'F', 0, 50, 5, '3', '2023-03-20');"));
    calculo.Conclui(20);
    EXPECT_EQ(valor(QStringLiteral("SELECT IMPOSTO_RECOLHER || '/' || DEDUCAO || '/' || TOTAL_DEBITO"
                                   " FROM KORVA_FIS.APURACAO_ICMS_ST WHERE ID_APURACAO_ICMS_ST = 1")).toString(),
              QStringLiteral("260.0/40.0/300.0"));
    EXPECT_EQ(valor(QStringLiteral("SELECT group_concat(ORIGEM || '=' || IMPOSTO_RECOLHER, ' ') FROM"
                                   " (SELECT * FROM KORVA_FIS.APURACAO_DIFAL ORDER BY ORIGEM)")).toString(),
              QStringLiteral("D=200.0 F=50.0"));
}

// A state amount due without its payment data names the state.
TEST_F(CalculoParcialTest, EstadoSemPagamentoRecusa)
{
    db().execute(QStringLiteral("UPDATE KORVA_FIS.APURACAO_ICMS SET DATA_APURACAO = '2023-03-16 08:00:00'"
                                " WHERE ID_APURACAO_ICMS = 20"));
    pagamento();
    script(QStringLiteral("INSERT INTO \"KORVA_FIS.APURACAO_DIFAL\" (ID_APURACAO_DIFAL, ID_APURACAO_ICMS, UF, ORIGEM,"
                          " VALOR_SAIDA_FCP) VALUES (2, 20, 'SP', 'F', 50);"));
    try {
        calculo.Conclui(20);
        ADD_FAILURE() << "no refusal";
    } catch (const FrameworkError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Operação não permitida! Por favor informe o Código Obrigação para o FCP (SP)."));
    }
}

// Closing the principal closes its partial with the same stamps, in the ICMS
// and IPI rows; reopening reopens both; a closed partial is not computed.
TEST_F(CalculoParcialTest, FechamentoDaPrincipalLevaAParcial)
{
    pagamento();
    calculo.Apura(20, {}, QDate(2023, 3, 16));
    // The principal, computed, with nothing due of its own but the partial's lines and documents.
    db().execute(QStringLiteral("DELETE FROM KORVA_FIS.APURACAO_ICMS_ITEM WHERE ID_APURACAO_ICMS = 10"));
    db().execute(QStringLiteral("UPDATE KORVA_FIS.APURACAO_ICMS SET DATA_APURACAO = '2023-04-01 08:00:00',"
                                " USUARIO_APURACAO = 'FISCAL', ID_TABELA_OBRIGACAO_ICMS = 1, CODIGO_RECEITA_EFD = '1015',"
                                " DATA_VENCIMENTO_RECOLHER = '2023-04-10' WHERE ID_APURACAO_ICMS = 10"));
    relogio(QDateTime(QDate(2023, 4, 2), QTime(11, 0)));
    FechamentoApuracao fechamento(db());
    fechamento.Fecha(10);
    EXPECT_EQ(valor(QStringLiteral("SELECT group_concat(ID_APURACAO_ICMS || ':' || USUARIO_FECHAMENTO || ' '"
                                   " || DATA_FECHAMENTO, ', ') FROM KORVA_FIS.APURACAO_ICMS WHERE ID_APURACAO_ICMS IN (10, 20)"))
                  .toString(),
              QStringLiteral("10:FISCAL 2023-04-02 11:00:00, 20:FISCAL 2023-04-02 11:00:00"));
    EXPECT_EQ(valor(QStringLiteral("SELECT DATA_FECHAMENTO FROM KORVA_FIS.APURACAO_IPI WHERE ID_APURACAO_IPI = 20")).toString(),
              QStringLiteral("2023-04-02 11:00:00"));
    EXPECT_THROW(calculo.Apura(20, {}, QDate(2023, 4, 2)), RecusaApuracao);

    fechamento.Reabre(10);
    EXPECT_EQ(conta(QStringLiteral("KORVA_FIS.APURACAO_ICMS"), QStringLiteral("DATA_FECHAMENTO IS NOT NULL AND ID_APURACAO_ICMS IN (10, 20)")), 0);
    EXPECT_EQ(conta(QStringLiteral("KORVA_FIS.APURACAO_IPI"), QStringLiteral("ID_APURACAO_IPI = 20 AND DATA_FECHAMENTO IS NULL")), 1);
}

} // namespace
