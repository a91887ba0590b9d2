// The ICMS and IPI result of a small month worked out by hand.
#include "ApuracaoFixture.h"

#include <assessment/computation/ResumoApuracao.h>
#include <framework/core/FrameworkError.h>

#include <support/QtPrinters.h>

namespace {

class ResumoApuracaoTest : public ApuracaoFixture {
protected:
    ResumoApuracao resumoMarco(double id = 10)
    {
        return ResumoApuracao::abre(db(), QDate(2023, 3, 1), QDate(2023, 3, 31), 1, id);
    }
};

// March 2023, assessment 10 of the group of companies 1 and 2.
//
//   exits (ICMS / IPI)                                  entries (ICMS / IPI)
//   co 1  05/03  170.00 / 50.00                         co 1  02/03  120.00 / 30.00
//   co 2  20/03  240.00 / 100.00                        co 2  15/03   65.55 /  0
//   co 1  31/03 15:45  33.33 / 0   (last day, with time) co 1  28/02  400.00   (February: out)
//   co 3  10/03  999.00   (other group: out)
//   co 1  01/04  500.00   (April: out)
//   debit 443.33 / 150.00                               credit 185.55 / 30.00
//
//   ICMS lines: other debits 10.00 (M) + 5.00 (no origin) ; 7.00 of origin F counts nowhere;
//   credit reversal 3.00 ; other credits 20.00 + 15.00 of partial 11 (its copy in 10 is not
//   counted again) ; debit reversal 4.00 ; deduction 6.00 (M), 100.00 without origin does
//   not count ; extra-assessment 8.00 (M) + 2.00 (U) ; 1000.00 of assessment 20 is not ours.
//   Previous: February's principal 9 carries 50.00 (IPI 20.00); February's partial 7, which
//   starts on the same day and has the lower id, carries 777.00 (IPI 888.00) and must not count.
//
//   ICMS  D = 443.33 + 15.00 + 3.00 = 461.33     S = 185.55 + 35.00 + 4.00 = 224.55
//         C = 224.55 + 50.00 = 274.55            D - C = 186.78, less 6.00 = 180.78 to pay
//   IPI   D = 150.00 + 12.00 = 162.00            S = 30.00 + 9.00 = 39.00, C = 59.00
//         D - C = 103.00, deductions 200.00: to pay 103.00 - 200.00 = -97.00, nothing carried
TEST_F(ResumoApuracaoTest, MesCalculadoAMao)
{
    mes(9, 1, 2023, 2);
    mes(7, 1, 2023, 2);
    parcial(1, 9, 7);
    mes(10, 1, 2023, 3);
    apuracao(11, 1, QDate(2023, 3, 1), QDate(2023, 3, 15));
    parcial(2, 10, 11);
    mes(20, 3, 2023, 3);
    script(QStringLiteral("UPDATE \"KORVA_FIS.APURACAO_ICMS\" SET SALDO_CREDOR_TRANSPORTAR = 50 WHERE ID_APURACAO_ICMS = 9;"
                          "UPDATE \"KORVA_FIS.APURACAO_ICMS\" SET SALDO_CREDOR_TRANSPORTAR = 777 WHERE ID_APURACAO_ICMS = 7;"
                          "INSERT INTO \"KORVA_FIS.APURACAO_IPI\" (ID_APURACAO_IPI, CODIGO_EMPRESA, DATA_INICIAL,"
                          " SALDO_CREDOR_TRANSPORTAR) VALUES (9, 1, '2023-02-01', 20), (7, 1, '2023-02-01', 888);"));

    const Nota notas[] = {
        {.saida = true, .empresa = 1, .data = "2023-03-05", .icms = 170.00, .ipi = 50.00},
        {.saida = true, .empresa = 2, .data = "2023-03-20", .uf = "SP", .cfop = "6101", .icms = 240.00, .ipi = 100.00},
        {.saida = true, .empresa = 1, .data = "2023-03-31 15:45:00", .icms = 33.33},
        {.saida = true, .empresa = 3, .data = "2023-03-10", .icms = 999.00},
        {.saida = true, .empresa = 1, .data = "2023-04-01", .icms = 500.00},
        {.saida = false, .empresa = 1, .data = "2023-03-02", .cfop = "1101", .icms = 120.00, .ipi = 30.00},
        {.saida = false, .empresa = 2, .data = "2023-03-15", .cfop = "1101", .icms = 65.55},
        {.saida = false, .empresa = 1, .data = "2023-02-28", .cfop = "1101", .icms = 400.00},
    };
    for (const Nota& n : notas)
        nota(n);
    linha(10, hist::OutrosDebitos, 10.00);
    linha(10, hist::OutrosDebitos, 5.00, QString());
    linha(10, hist::OutrosDebitos, 7.00, QStringLiteral("F"));
    linha(10, hist::EstornoCredito, 3.00);
    linha(10, hist::OutrosCreditos, 20.00);
    linha(10, hist::EstornoDebito, 4.00);
    linha(10, hist::Deducao, 6.00);
    linha(10, hist::Deducao, 100.00, QString());
    linha(10, hist::ExtraApuracao, 8.00);
    linha(10, hist::Fundersul, 2.00, QStringLiteral("U"));
    const int daParcial = linha(11, hist::OutrosCreditos, 15.00);
    linha(10, hist::OutrosCreditos, 15.00, QStringLiteral("M"), daParcial);
    linha(20, hist::OutrosDebitos, 1000.00);
    linhaIpi(10, 1, 12.00);
    linhaIpi(10, 3, 9.00);
    linhaIpi(10, 5, 200.00);

    const ResumoApuracao r = resumoMarco();
    const struct {
        const char* coluna;
        double esperado;
    } esperados[] = {
        {"VALOR_IMPOSTO_ICMS_DEBITO", 443.33},   {"OUTROS_DEBITOS_ICMS", 15.00},
        {"ESTORNOS_CREDITO_ICMS", 3.00},         {"TOTAL_DEBITO_IMPOSTO_ICMS", 461.33},
        {"VALOR_IMPOSTO_ICMS_CREDITO", 185.55},  {"OUTROS_CREDITO_ICMS", 35.00},
        {"ESTORNOS_DEBITO_ICMS", 4.00},          {"DEVOLUCAO_ICMS", 0.00},
        {"SUBTOTAL_ICMS", 224.55},               {"SALDO_CREDOR_ICMS", 50.00},
        {"TOTAL_CREDITO_IMPOSTO_ICMS", 274.55},  {"SALDO_DEVEDOR_ICMS", 186.78},
        {"DEDUCAO_ICMS", 6.00},                  {"IMPOSTO_RECOLHER_ICMS", 180.78},
        {"SALDOCR_TRANS_SEGUINTE_ICMS", 0.00},   {"DEBITOS_EXTRA_APURACAO", 10.00},
        {"VALOR_IMPOSTO_IPI_DEBITO", 150.00},    {"OUTROS_DEBITOS_IPI", 12.00},
        {"ESTORNOS_CREDITO_IPI", 0.00},          {"TOTAL_DEBITO_IMPOSTO_IPI", 162.00},
        {"VALOR_IMPOSTO_IPI_CREDITO", 30.00},    {"OUTROS_CREDITO_IPI", 9.00},
        {"ESTORNOS_DEBITO_IPI", 0.00},           {"SUBTOTAL_IPI", 39.00},
        {"SALDO_CREDOR_IPI", 20.00},             {"TOTAL_CREDITO_IMPOSTO_IPI", 59.00},
        {"SALDO_DEVEDOR_IPI", 103.00},           {"DEDUCAO_IPI", 200.00},
        {"IMPOSTO_RECOLHER_IPI", -97.00},        {"SALDOCR_TRANS_SEGUINTE_IPI", 0.00},
        {"DEVOLUCAO_IPI", 0.00},
    };
    for (const auto& e : esperados)
        EXPECT_DOUBLE_EQ(r[QString::fromLatin1(e.coluna)], e.esperado) << e.coluna;
    EXPECT_EQ(ResumoApuracao::colunas().size(), qsizetype(std::size(esperados)));
}

struct CasoSaldo {
    const char* nome;
    double debito;
    double credito;
    double deducao;
    double aPagar;
    double devedor;
    double transportar;
};

void PrintTo(const CasoSaldo& c, std::ostream* os)
{
    *os << c.nome;
}

class SaldosIcms : public ResumoApuracaoTest, public ::testing::WithParamInterface<CasoSaldo> {};

// The three outcomes of the ICMS balance: to pay, deductions above the balance
// (nothing to pay, the excess carried), a credit balance (carried).
TEST_P(SaldosIcms, DeducoesESaldoCredor)
{
    const CasoSaldo& c = GetParam();
    mes(10, 1, 2023, 3);
    nota({.saida = true, .icms = c.debito});
    nota({.saida = false, .cfop = "1101", .icms = c.credito});
    if (c.deducao != 0)
        linha(10, hist::Deducao, c.deducao);
    const ResumoApuracao r = resumoMarco();
    EXPECT_DOUBLE_EQ(r[QStringLiteral("IMPOSTO_RECOLHER_ICMS")], c.aPagar);
    EXPECT_DOUBLE_EQ(r[QStringLiteral("SALDO_DEVEDOR_ICMS")], c.devedor);
    EXPECT_DOUBLE_EQ(r[QStringLiteral("SALDOCR_TRANS_SEGUINTE_ICMS")], c.transportar);
}

INSTANTIATE_TEST_SUITE_P(Casos, SaldosIcms,
                         ::testing::Values(CasoSaldo{"a_pagar", 300, 100, 50, 150, 200, 0},
                                           CasoSaldo{"deducao_maior", 300, 100, 250, 0, 200, 50},
                                           CasoSaldo{"credor", 100, 300, 10, 0, 0, 210},
                                           CasoSaldo{"arredonda_uma_vez", 0.105 + 0.2, 0.1, 0, 0.21, 0.21, 0}),
                         [](const auto& i) { return std::string(i.param.nome); });

// Without documents or lines every value is 0, also for the row being inserted
// (company 0, id 0); a previous assessment starting on another day gives no balance.
TEST_F(ResumoApuracaoTest, SemMovimentoDaZero)
{
    apuracao(9, 1, QDate(2023, 2, 2), QDate(2023, 2, 28));
    script(QStringLiteral("UPDATE \"KORVA_FIS.APURACAO_ICMS\" SET SALDO_CREDOR_TRANSPORTAR = 50 WHERE ID_APURACAO_ICMS = 9"));
    mes(10, 1, 2023, 3);
    for (const ResumoApuracao& r : {resumoMarco(), ResumoApuracao::abre(db(), QDate(2023, 3, 1), QDate(2023, 3, 31), 0, 0)})
        for (const QString& c : ResumoApuracao::colunas())
            EXPECT_EQ(r[c], 0.0) << c.toStdString();
    EXPECT_THROW(resumoMarco()[QStringLiteral("NAO_EXISTE")], FrameworkError);
}

} // namespace
