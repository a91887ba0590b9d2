// Closing and reopening: the period rules and payment checks as tables of
// cases, what closing freezes, the cascade to the partials, and atomicity.
#include "ApuracaoFixture.h"

#include <assessment/computation/CalculoApuracao.h>
#include <assessment/computation/FechamentoApuracao.h>
#include <assessment/computation/PagamentoApuracao.h>
#include <assessment/computation/ResumoEstados.h>
#include <framework/core/FrameworkError.h>

#include <db/DbError.h>

#include <support/QtPrinters.h>

#include <functional>

namespace {

// Tests closing and reopening against small assessments built row by row. Two tables of cases each
// pair a function that prepares the data with the refusal expected, and parameterized tests run
// them; further tests follow complete closings, simulated failures, carried state credits and
// payment data. The base fixture's helpers are republished as public so that the free functions
// and lambdas of the tables can call them on the fixture they receive. Most of the work is on
// assessment 10, March 2023 of company 1, so the helper functions have that id written into their
// SQL.
class FechamentoTest : public ApuracaoFixture {
public:
    using ApuracaoFixture::apuracao;
    using ApuracaoFixture::linha;
    using ApuracaoFixture::mes;
    using ApuracaoFixture::nota;
    using ApuracaoFixture::parcial;
    using ApuracaoFixture::script;

protected:
    // Adds the obligation with id 3, which the payment data in the cases below refers to.
    void SetUp() override
    {
        ApuracaoFixture::SetUp();
        script(QStringLiteral("INSERT INTO \"KORVA_FIS.TABELA_OBRIGACAO_ICMS\" (ID_TABELA_OBRIGACAO_ICMS, CODIGO_OBRIGACAO,"
                              " DESCRICAO) VALUES (3, '000', 'ICMS a recolher')"));
    }
    // Text of the refusal, empty when the operation went through.
    QString recusa(const std::function<void()>& f)
    {
        // Only FrameworkError becomes a text. Another exception type is not swallowed here and
        // reaches the test, so a database failure is not mistaken for a refusal.
        try {
            f();
        } catch (const FrameworkError& e) {
            return e.message();
        }
        return {};
    }
    // An assessment counts as closed when its closing date is set.
    bool fechada(int id)
    {
        return !valor(QStringLiteral("SELECT DATA_FECHAMENTO FROM KORVA_FIS.APURACAO_ICMS WHERE ID_APURACAO_ICMS = %1").arg(id))
                    .isNull();
    }
    // Built together with the fixture object, so before SetUp runs; it relies on the base class
    // already giving a connection by then.
    FechamentoApuracao fechamento{db()};
};

// March 2023 (assessment 10, company 1), computed on 02/04 at 10:00.
void marcoApurado(FechamentoTest& t)
{
    // The fifth argument is the closing time, left empty here, and the sixth the computing time.
    // The cases compare other periods' closing times with this computing time.
    t.mes(10, 1, 2023, 3, {}, QStringLiteral("2023-04-02 10:00:00"));
}
// The values go into the SQL as they are: a text needs its own quotes, as in "'100013'", and NULL
// is passed as a bare word.
void pagamentoIcms(FechamentoTest& t, const char* obrigacao, const char* receita, const char* vencimento)
{
    t.script(QStringLiteral("UPDATE \"KORVA_FIS.APURACAO_ICMS\" SET ID_TABELA_OBRIGACAO_ICMS = %1, CODIGO_RECEITA_EFD = %2,"
                            " DATA_VENCIMENTO_RECOLHER = %3 WHERE ID_APURACAO_ICMS = 10")
                 .arg(QString::fromLatin1(obrigacao), QString::fromLatin1(receita), QString::fromLatin1(vencimento)));
}
// An ST amount of 12.50 going out, with no credit against it and no payment data, so closing has
// to ask for the obligation.
void stapagar(FechamentoTest& t)
{
    t.script(QStringLiteral("INSERT INTO \"KORVA_FIS.APURACAO_ICMS_ST\" (ID_APURACAO_ICMS_ST, ID_APURACAO_ICMS, UF, VALOR_SAIDA)"
                            " VALUES (50, 10, 'SP', 12.5)"));
}
// The origin is quoted by the statement itself, unlike the revenue code and due date, which bring
// their own quotes or NULL. Origin D is DIFAL and F is FCP, both in the same table. The obligation
// is already filled in, so the cases reach the checks after it.
void difalApagar(FechamentoTest& t, const char* origem, const char* receita, const char* vencimento)
{
    t.script(QStringLiteral("INSERT INTO \"KORVA_FIS.APURACAO_DIFAL\" (ID_APURACAO_DIFAL, ID_APURACAO_ICMS, UF, ORIGEM,"
                            " VALOR_SAIDA_DIFAL, IMPOSTO_RECOLHER, ID_TABELA_OBRIGACAO_ICMS, CODIGO_RECEITA_EFD,"
                            " DATA_VENCIMENTO_RECOLHER) VALUES (60, 10, 'SP', '%1', 10, 10, 3, %2, %3)")
                 .arg(QString::fromLatin1(origem), QString::fromLatin1(receita), QString::fromLatin1(vencimento)));
}

// One row of the closing table. The name also becomes the test's name, so it must be unique and
// made of letters, digits and underscores.
struct CasoFechamento {
    const char* nome;
    // Builds the whole starting state, assessment 10 included; the test adds nothing before it.
    std::function<void(FechamentoTest&)> prepara;
    const char* recusa; // empty: closes
};

// The payment cases show the order of the checks: obligation, revenue code, due date. Each leaves
// out one item and fills in those before it, so the message shows exactly which check stopped the
// closing. An obligation of zero and a code of blanks count as missing.
const CasoFechamento kCasosFechamento[] = {
    {"anterior_aberta", [](FechamentoTest& t) { marcoApurado(t); t.mes(9, 1, 2023, 2); },
     "Operação não permitida! Existem períodos anteriores em aberto."},
    {"parcial_anterior_aberta",
     [](FechamentoTest& t) {
         marcoApurado(t);
         // February itself is closed; only its partial, 1 to 10 February, is open, and that alone
         // must block March.
         t.mes(9, 1, 2023, 2, QStringLiteral("2023-03-05 08:00:00"), QStringLiteral("2023-03-04 08:00:00"));
         t.apuracao(8, 1, QDate(2023, 2, 1), QDate(2023, 2, 10));
         t.parcial(1, 9, 8);
     },
     "Operação não permitida! Existem períodos anteriores em aberto."},
    {"anterior_de_outra_empresa", [](FechamentoTest& t) { marcoApurado(t); t.mes(9, 3, 2023, 2); }, ""},
    {"nunca_apurada", [](FechamentoTest& t) { t.mes(10, 1, 2023, 3); },
     "Operação não permitida! Por favor apure o período antes de fechá-lo."},
    {"anterior_fechada_depois_da_apuracao",
     [](FechamentoTest& t) {
         marcoApurado(t);
         // February was closed on 5 April, after March was computed on 2 April, so March may rest
         // on an outdated opening balance and has to be computed again.
         t.mes(9, 1, 2023, 2, QStringLiteral("2023-04-05 08:00:00"), QStringLiteral("2023-03-04 08:00:00"));
     },
     "Operação não permitida! Por favor apure novamente o período pois existem lançamentos anteriores fechados após a"
     " apuração atual."},
    {"anterior_fechada_antes_da_apuracao",
     [](FechamentoTest& t) {
         marcoApurado(t);
         // Closed on 1 April at 08:00, before the computing on 2 April at 10:00, so March can be
         // closed as it is.
         t.mes(9, 1, 2023, 2, QStringLiteral("2023-04-01 08:00:00"), QStringLiteral("2023-03-04 08:00:00"));
     },
     ""},
    {"icms_sem_obrigacao", [](FechamentoTest& t) { marcoApurado(t); t.nota({.icms = 100}); },
     "Operação não permitida! Por favor informe o Código Obrigação para o ICMS Próprio."},
    {"icms_obrigacao_zero",
     [](FechamentoTest& t) { marcoApurado(t); t.nota({.icms = 100}); pagamentoIcms(t, "0", "'1'", "'2023-04-10'"); },
     "Operação não permitida! Por favor informe o Código Obrigação para o ICMS Próprio."},
    {"icms_receita_em_branco",
     [](FechamentoTest& t) { marcoApurado(t); t.nota({.icms = 100}); pagamentoIcms(t, "3", "'  '", "'2023-04-10'"); },
     "Operação não permitida! Por favor informe o Código Receita para o ICMS Próprio."},
    {"icms_sem_vencimento",
     [](FechamentoTest& t) { marcoApurado(t); t.nota({.icms = 100}); pagamentoIcms(t, "3", "'100013'", "NULL"); },
     "Operação não permitida! Por favor informe a Data do Vencimento do recolhimento para o ICMS Próprio."},
    {"icms_completo",
     [](FechamentoTest& t) { marcoApurado(t); t.nota({.icms = 100}); pagamentoIcms(t, "3", "'100013'", "'2023-04-10'"); },
     ""},
    {"st_sem_obrigacao", [](FechamentoTest& t) { marcoApurado(t); stapagar(t); },
     "Operação não permitida! Por favor informe o Código Obrigação para o ICMS ST (SP)."},
    {"difal_sem_receita", [](FechamentoTest& t) { marcoApurado(t); difalApagar(t, "D", "NULL", "'2023-04-10'"); },
     "Operação não permitida! Por favor informe o Código Receita para o DIFAL (SP)."},
    {"fcp_sem_vencimento", [](FechamentoTest& t) { marcoApurado(t); difalApagar(t, "F", "'1141'", "NULL"); },
     "Operação não permitida! Por favor informe a Data do Vencimento do recolhimento para o FCP (SP)."},
    {"fcp_completo", [](FechamentoTest& t) { marcoApurado(t); difalApagar(t, "F", "'1141'", "'2023-04-10'"); }, ""},
    {"nada_a_pagar", [](FechamentoTest& t) { marcoApurado(t); t.nota({.saida = false, .cfop = "1101", .icms = 100}); }, ""},
};

// GoogleTest finds this overload for the pointer parameter and prints the case's name instead of
// an address.
void PrintTo(const CasoFechamento* c, std::ostream* os)
{
    *os << c->nome;
}

class RegrasDeFechamento : public FechamentoTest, public ::testing::WithParamInterface<const CasoFechamento*> {};

TEST_P(RegrasDeFechamento, RecusaOuFecha)
{
    // The parameter is a pointer into the table, and the case prepares this very fixture object.
    const CasoFechamento& c = *GetParam();
    c.prepara(*this);
    EXPECT_EQ(recusa([&] { fechamento.Fecha(10); }), QString::fromUtf8(c.recusa));
    const bool recusada = *c.recusa != '\0';
    // Checks the stored state as well as the message: a refused assessment must still be open.
    EXPECT_EQ(fechada(10), !recusada);
    // No case has an IPI row for assessment 10 beforehand, so finding one means the closing wrote
    // it; after a refusal there must be none.
    EXPECT_EQ(conta(QStringLiteral("KORVA_FIS.APURACAO_IPI"), QStringLiteral("ID_APURACAO_IPI = 10")), recusada ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Casos, RegrasDeFechamento,
                         ::testing::ValuesIn([] {
                             // Collects pointers, not copies. The table has static storage, so
                             // they stay valid for as long as the tests run.
                             std::vector<const CasoFechamento*> v;
                             for (const CasoFechamento& c : kCasosFechamento)
                                 v.push_back(&c);
                             return v;
                         }()),
                         [](const auto& i) { return std::string(i.param->nome); });

// One row of the reopening table. Unlike a closing case, its function only changes a March that is
// already closed.
struct CasoReabertura {
    const char* nome;
    std::function<void(FechamentoTest&)> prepara;
    const char* recusa;
};

const CasoReabertura kCasosReabertura[] = {
    {"simples", [](FechamentoTest&) {}, ""},
    {"ano_2011",
     [](FechamentoTest& t) {
         // Moves assessment 10 itself back to December 2011, the last month before the limit, so
         // this works only once the row exists.
         t.script(QStringLiteral("UPDATE \"KORVA_FIS.APURACAO_ICMS\" SET DATA_INICIAL = '2011-12-01', DATA_FINAL = '2011-12-31'"
                                 " WHERE ID_APURACAO_ICMS = 10"));
     },
     "Operação não permitida! Só é possível reabrir a apuração apartir do ano de 2012."},
    {"posterior_fechada", [](FechamentoTest& t) { t.mes(11, 1, 2023, 4, QStringLiteral("2023-05-02 08:00:00")); },
     "Operação não permitida! Existem períodos de apuração posterior ao atual já fechados."},
    {"posterior_aberta", [](FechamentoTest& t) { t.mes(11, 1, 2023, 4); }, ""},
    {"posterior_fechada_de_outra_empresa",
     [](FechamentoTest& t) { t.mes(11, 3, 2023, 4, QStringLiteral("2023-05-02 08:00:00")); }, ""},
};

void PrintTo(const CasoReabertura* c, std::ostream* os)
{
    *os << c->nome;
}

// Shares the closing fixture and its helpers, but takes its parameters from the reopening table.
class RegrasDeReabertura : public FechamentoTest, public ::testing::WithParamInterface<const CasoReabertura*> {};

TEST_P(RegrasDeReabertura, RecusaOuReabre)
{
    // March is created closed before the case prepares its data, because one case updates this row
    // and others add April next to it.
    mes(10, 1, 2023, 3, QStringLiteral("2023-04-03 08:00:00"), QStringLiteral("2023-04-02 08:00:00"));
    const CasoReabertura& c = *GetParam();
    c.prepara(*this);
    EXPECT_EQ(recusa([&] { fechamento.Reabre(10); }), QString::fromUtf8(c.recusa));
    // The reverse of the closing check: after a refusal the assessment must still be closed.
    EXPECT_EQ(fechada(10), *c.recusa != '\0');
}

INSTANTIATE_TEST_SUITE_P(Casos, RegrasDeReabertura,
                         ::testing::ValuesIn([] {
                             std::vector<const CasoReabertura*> v;
                             for (const CasoReabertura& c : kCasosReabertura)
                                 v.push_back(&c);
                             return v;
                         }()),
                         [](const auto& i) { return std::string(i.param->nome); });

// Closing freezes the ICMS results into the row, writes the IPI row and the
// ST, DIFAL and FCP totals, and closes the partials (and their IPI rows) with
// the same user and date; reopening clears all of them.
TEST_F(FechamentoTest, FechaCongelaECascateiaReabreLimpa)
{
    mes(10, 1, 2023, 3);
    // The two partials split March without a gap or overlap, 1 to 15 and 16 to 31. They are linked
    // to assessment 10 below, with the principal's id before the partial's.
    apuracao(11, 1, QDate(2023, 3, 1), QDate(2023, 3, 15));
    apuracao(12, 1, QDate(2023, 3, 16), QDate(2023, 3, 31));
    parcial(1, 10, 11);
    parcial(2, 10, 12);
    nota({.saida = true, .icms = 300.00, .ipi = 20.00});
    nota({.saida = false, .cfop = "1101", .icms = 100.00});
    // A sale to SP with 10.00 of ST, 4.00 of DIFAL and 2.00 of FCP gives one ST row and two rows
    // in the DIFAL table.
    nota({.saida = true, .uf = "SP", .cfop = "6403", .st = 10.00, .difal = 4.00, .fcp = 2.00});
    linha(11, hist::EstornoDebito, 50.00); // a partial's line counts in the principal
    linha(10, hist::Deducao, 30.00);
    // The month ends with own ICMS to pay, so without this data the closing would be refused.
    pagamentoIcms(*this, "3", "'100013'", "'2023-04-10'");
    CalculoApuracao(db()).Apura(10);
    // The partials get their IPI rows by hand, so the cascade has existing rows to stamp and the
    // count of three below covers them.
    for (int parcial : {11, 12})
        db().execute(QStringLiteral("INSERT INTO KORVA_FIS.APURACAO_IPI (ID_APURACAO_IPI, CODIGO_EMPRESA) VALUES (:ID, 1)"),
                     {{QStringLiteral("ID"), parcial}});
    // Runs after the computation, when the state rows exist. The update has no filter, so in the
    // DIFAL table it fills in both the DIFAL and the FCP row.
    for (const char* tabela : {"KORVA_FIS.APURACAO_ICMS_ST", "KORVA_FIS.APURACAO_DIFAL"})
        db().execute(QStringLiteral("UPDATE %1 SET ID_TABELA_OBRIGACAO_ICMS = 3, CODIGO_RECEITA_EFD = '1',"
                                    " DATA_VENCIMENTO_RECOLHER = '2023-04-09'")
                         .arg(QString::fromLatin1(tabela)));
    // Sets the clock to a time used nowhere else in this test, so the stamps counted below can
    // come only from this closing.
    relogio(QDateTime(QDate(2023, 4, 6), QTime(16, 0)));

    // The result is the caption for the next action: "Reabrir" once closed, "Fechar" once
    // reopened.
    EXPECT_EQ(fechamento.FechaOuReabre(10), QStringLiteral("Reabrir"));

    // ICMS: D = 300.00, C = 100.00 + 50.00 = 150.00, D - C = 150.00, less 30.00 = 120.00 to pay.
    EXPECT_EQ(valor(QStringLiteral("SELECT VALOR_SAIDA || '|' || VALOR_ENTRADA || '|' || ESTORNO_DEBITO || '|' || TOTAL_DEBITO"
                                   " || '|' || TOTAL_CREDITO || '|' || SALDO_DEVEDOR || '|' || DEDUCAO || '|'"
                                   " || IMPOSTO_RECOLHER || '|' || SALDO_CREDOR_TRANSPORTAR || '|' || ANO || '|' || MES"
                                   " FROM KORVA_FIS.APURACAO_ICMS WHERE ID_APURACAO_ICMS = 10"))
                  .toString(),
              QStringLiteral("300.0|100.0|50.0|300.0|150.0|150.0|30.0|120.0|0.0|2023|3"));
    // Three rows: the principal and its two partials, all with the same user and time.
    EXPECT_EQ(conta(QStringLiteral("KORVA_FIS.APURACAO_ICMS"),
                    QStringLiteral("DATA_FECHAMENTO = '2023-04-06 16:00:00' AND USUARIO_FECHAMENTO = 'FISCAL'")),
              3);
    EXPECT_EQ(conta(QStringLiteral("KORVA_FIS.APURACAO_IPI"),
                    QStringLiteral("DATA_FECHAMENTO = '2023-04-06 16:00:00' AND USUARIO_FECHAMENTO = 'FISCAL'")),
              3);
    // The single note with IPI is a sale with 20.00 and there is no IPI credit, so all of it is to
    // pay.
    EXPECT_EQ(valor(QStringLiteral("SELECT IMPOSTO_RECOLHER FROM KORVA_FIS.APURACAO_IPI WHERE ID_APURACAO_IPI = 10")).toDouble(),
              20.00);
    EXPECT_EQ(valor(QStringLiteral("SELECT TOTAL_DEBITO || '|' || IMPOSTO_RECOLHER FROM KORVA_FIS.APURACAO_ICMS_ST")).toString(),
              QStringLiteral("10.0|10.0"));
    EXPECT_EQ(conta(QStringLiteral("KORVA_FIS.APURACAO_DIFAL"),
                    QStringLiteral("TOTAL_DEBITO > 0 AND TOTAL_DEBITO = IMPOSTO_RECOLHER")),
              2); // the DIFAL row (4.00) and the FCP row (2.00)

    EXPECT_EQ(recusa([&] { fechamento.Fecha(10); }), QStringLiteral("Operação não permitida! A apuração já está fechada."));
    // Partial 11 was closed only through the cascade, yet computing it must be refused just like a
    // principal.
    EXPECT_EQ(recusa([&] { CalculoApuracao(db()).Apura(11); }),
              QStringLiteral("Atenção! Para Apurar o ICMS é necessario reabrir a Apuração! Por favor, verifique! "));

    EXPECT_EQ(fechamento.FechaOuReabre(10), QStringLiteral("Fechar"));
    // The condition uses OR, so a row with just one of the two fields left behind would already be
    // counted.
    EXPECT_EQ(conta(QStringLiteral("KORVA_FIS.APURACAO_ICMS"), QStringLiteral("DATA_FECHAMENTO IS NOT NULL"
                                                                                " OR USUARIO_FECHAMENTO IS NOT NULL")),
              0);
    EXPECT_EQ(conta(QStringLiteral("KORVA_FIS.APURACAO_IPI"), QStringLiteral("DATA_FECHAMENTO IS NOT NULL")), 0);
}

// A failure in the last writer of the closing leaves the assessment open and
// its IPI and ST rows as they were; a failure while reopening leaves it closed.
TEST_F(FechamentoTest, FechamentoEReaberturaSaoAtomicos)
{
    mes(10, 1, 2023, 3);
    // An incoming note gives only credits, 5.00 of ST and 3.00 of DIFAL, so there is nothing to
    // pay and the closing needs no payment data.
    nota({.saida = false, .uf = "SP", .cfop = "2411", .st = 5.00, .difal = 3.00});
    CalculoApuracao(db()).Apura(10);
    // Makes the database reject the first update of the DIFAL totals, so the closing fails after
    // other rows have been written. Those writes must be rolled back.
    script(QStringLiteral("CREATE TRIGGER falha BEFORE UPDATE OF TOTAL_DEBITO ON \"KORVA_FIS.APURACAO_DIFAL\""
                          " BEGIN SELECT RAISE(ABORT, 'falha simulada'); END;"));
    EXPECT_THROW(fechamento.Fecha(10), kdb::DbError);
    EXPECT_FALSE(fechada(10));
    EXPECT_TRUE(valor(QStringLiteral("SELECT DATA_FECHAMENTO FROM KORVA_FIS.APURACAO_IPI WHERE ID_APURACAO_IPI = 10")).isNull());
    // The credit of 5.00 would be here if the ST write had survived the failure.
    EXPECT_EQ(valor(QStringLiteral("SELECT SALDO_CREDOR_TRANSPORTAR FROM KORVA_FIS.APURACAO_ICMS_ST")).toDouble(), 0.0);

    // The old trigger goes first, as the name is reused. The new one fires only when the closing
    // date is set to Null, so closing passes and reopening fails.
    script(QStringLiteral("DROP TRIGGER falha;"
                          "CREATE TRIGGER falha BEFORE UPDATE OF DATA_FECHAMENTO ON \"KORVA_FIS.APURACAO_IPI\""
                          " WHEN NEW.DATA_FECHAMENTO IS NULL BEGIN SELECT RAISE(ABORT, 'falha simulada'); END;"));
    fechamento.Fecha(10);
    // The same column that held 0.0 after the failed closing now has the credit, which shows that
    // the earlier check could detect a leftover write.
    EXPECT_EQ(valor(QStringLiteral("SELECT SALDO_CREDOR_TRANSPORTAR FROM KORVA_FIS.APURACAO_ICMS_ST")).toDouble(), 5.0);
    EXPECT_THROW(fechamento.Reabre(10), kdb::DbError);
    EXPECT_TRUE(fechada(10));
}

// A state's credit (returns of RJ: DIFAL 180.00, FCP 40.00) is carried by
// every closing, however often the month is reopened and closed without being
// computed again, and opens the next month.
TEST_F(FechamentoTest, SaldoCredorDeEstadoResisteAFechamentosRepetidos)
{
    mes(10, 1, 2023, 3);
    // April is created now but computed only at the end, so it can pick up what the last closing
    // of March stored.
    mes(11, 1, 2023, 4);
    nota({.saida = false, .uf = "RJ", .cfop = "2202", .difal = 180.00, .fcp = 40.00});
    CalculoApuracao(db()).Apura(10);
    // The inner query sorts by origin so that D comes before F in the joined text. Each part reads
    // origin, amount to pay, credit to carry.
    const QString saldos = QStringLiteral("SELECT group_concat(ORIGEM || ':' || IMPOSTO_RECOLHER || ':' ||"
                                          " SALDO_CREDOR_TRANSPORTAR, ' ') FROM (SELECT * FROM KORVA_FIS.APURACAO_DIFAL"
                                          " WHERE ID_APURACAO_ICMS = 10 AND UF = 'RJ' ORDER BY ORIGEM)");
    // Catches a carried balance that is lost or added twice: 180.00 and 40.00 must come out the
    // same in all three rounds.
    for (int vez = 1; vez <= 3; ++vez) {
        SCOPED_TRACE(vez);
        fechamento.Fecha(10);
        EXPECT_EQ(valor(saldos).toString(), QStringLiteral("D:0.0:180.0 F:0.0:40.0"));
        // The summary is read on the closed month and must agree with the stored rows. FCP again
        // uses the DIFAL column name.
        for (auto tipo : {ResumoEstados::Tipo::Difal, ResumoEstados::Tipo::Fcp}) {
            const auto l = ResumoEstados::abre(db(), tipo, 10).linhas();
            ASSERT_EQ(l.size(), 1u);
            EXPECT_EQ(l[0].valor(QStringLiteral("SALDOCR_TRANS_SEGUINTE_DIFAL")),
                      tipo == ResumoEstados::Tipo::Difal ? 180.00 : 40.00);
        }
        // The last round leaves March closed, which is the state April is computed from.
        if (vez < 3)
            fechamento.Reabre(10);
    }

    // April has no notes, so its opening balances can come only from March's credits: 180.00 for
    // DIFAL and 40.00 for FCP.
    CalculoApuracao(db()).Apura(11);
    EXPECT_EQ(valor(QStringLiteral("SELECT group_concat(ORIGEM || ':' || SALDO_CREDOR_PERIODO_ANTERIOR, ' ') FROM"
                                   " (SELECT * FROM KORVA_FIS.APURACAO_DIFAL WHERE ID_APURACAO_ICMS = 11 AND UF = 'RJ'"
                                   " ORDER BY ORIGEM)"))
                  .toString(),
              QStringLiteral("D:180.0 F:40.0"));
}

// Payment data of a state goes in with its own commit; the due date is bound
// as a date, an empty one stores Null.
TEST_F(FechamentoTest, PagamentoDeEstadoComDataComoData)
{
    mes(10, 1, 2023, 3);
    difalApagar(*this, "D", "NULL", "NULL");
    // Here 60 is the id of the DIFAL row made above, not of the assessment.
    PagamentoApuracao::gravaDifal(db(), 60, 3, QStringLiteral("1141"), QDate(2023, 4, 9));
    // No transaction may be left open, as the caller does not commit.
    EXPECT_FALSE(db().inTransaction());
    EXPECT_EQ(valor(QStringLiteral("SELECT DATA_VENCIMENTO_RECOLHER || '|' || CODIGO_RECEITA_EFD || '|'"
                                   " || ID_TABELA_OBRIGACAO_ICMS FROM KORVA_FIS.APURACAO_DIFAL"))
                  .toString(),
              QStringLiteral("2023-04-09|1141|3"));
    // Overwrites the filled row with empty values, so the check below proves they were cleared and
    // not just left out of the update.
    PagamentoApuracao::gravaDifal(db(), 60, QVariant(), QString(), QDate());
    // COALESCE gives the first value that is not Null, so a Null result means that all three
    // fields are empty.
    EXPECT_TRUE(valor(QStringLiteral("SELECT COALESCE(DATA_VENCIMENTO_RECOLHER, CODIGO_RECEITA_EFD,"
                                     " ID_TABELA_OBRIGACAO_ICMS) FROM KORVA_FIS.APURACAO_DIFAL"))
                    .isNull());
}

} // namespace
