// The demo month (erp/demo/040_notas_demo.sql): computing March 2023 of the
// demo group gives the balances its header and the README promise.
#include <assessment/computation/CalculoApuracao.h>
#include <assessment/computation/FechamentoApuracao.h>
#include <assessment/computation/ResumoApuracao.h>
#include <assessment/computation/ResumoEstados.h>
#include <assessment/computation/ResumoFundos.h>
#include <erp/ErpDatabase.h>
#include <assessment/demo/ApuracoesDemo.h>
#include <framework/core/FrameworkError.h>

#include <db/Connection.h>

#include <support/QtPrinters.h>

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

// Computes the demo group's March 2023 on an in-memory database and compares the results with
// fixed amounts. SetUp opens the database, loads the demo data, and sets user and clock before the
// connection is handed the handle. The test then runs the computation and reads its results back
// through the summary classes: the ICMS and IPI totals, the states, and the FUNDERSUL entry. It
// ends by trying to close the assessment, which must be refused.
class DemoApuracaoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        handle_ = erp::openMemoryDatabase();
        demo::criaDemo(handle_);
        erp::setUser(handle_, QStringLiteral("FISCAL"));
        erp::setClock(handle_, QDateTime(QDate(2023, 4, 4), QTime(9, 0)));
        db_.adopt(handle_);
    }
    void TearDown() override
    {
        // The connection lets go of the handle before sqlite3_close_v2, because the fixture opened
        // the handle and closes it itself.
        db_.dropHandle();
        sqlite3_close_v2(handle_);
    }
    sqlite3* handle_ = nullptr;
    kdb::Connection db_;
};

TEST_F(DemoApuracaoTest, MarcoDe2023)
{
    const CalculoApuracao::Resultado r = CalculoApuracao(db_).Apura(3);
    EXPECT_TRUE(r.avisos.isEmpty());
    const ResumoApuracao resumo = ResumoApuracao::abre(db_, QDate(2023, 3, 1), QDate(2023, 3, 31), 1, 3);
    // The amounts hang together: 6480.00 + 100.00 = 6580.00 of debits, 2940.00 + 907.66 = 3847.66
    // of credits, 2732.34 between them, and 2682.34 to pay after the 50.00 deduction. For IPI,
    // 750.00 - 600.00 = 150.00.
    const struct {
        const char* coluna;
        double valor;
    } esperados[] = {
        {"VALOR_IMPOSTO_ICMS_DEBITO", 6480.00}, {"OUTROS_DEBITOS_ICMS", 100.00},
        {"TOTAL_DEBITO_IMPOSTO_ICMS", 6580.00}, {"VALOR_IMPOSTO_ICMS_CREDITO", 2940.00},
        {"OUTROS_CREDITO_ICMS", 907.66},        {"SUBTOTAL_ICMS", 3847.66},
        {"SALDO_CREDOR_ICMS", 0.00},            {"TOTAL_CREDITO_IMPOSTO_ICMS", 3847.66},
        {"SALDO_DEVEDOR_ICMS", 2732.34},        {"DEDUCAO_ICMS", 50.00},
        {"IMPOSTO_RECOLHER_ICMS", 2682.34},      {"SALDOCR_TRANS_SEGUINTE_ICMS", 0.00},
        {"DEBITOS_EXTRA_APURACAO", 750.00},     {"VALOR_IMPOSTO_IPI_DEBITO", 750.00},
        {"VALOR_IMPOSTO_IPI_CREDITO", 600.00},  {"SALDO_CREDOR_IPI", 0.00},
        {"TOTAL_CREDITO_IMPOSTO_IPI", 600.00},  {"IMPOSTO_RECOLHER_IPI", 150.00},
        {"SALDOCR_TRANS_SEGUINTE_IPI", 0.00},
    };
    for (const auto& e : esperados)
        EXPECT_DOUBLE_EQ(resumo[QString::fromLatin1(e.coluna)], e.valor) << e.coluna;

    // Gives state and amount as one text, such as "PR 1188.00". The size check does not stop the
    // test, so an empty summary gives an empty text instead of reading a first row that is not
    // there.
    const auto aPagar = [&](ResumoEstados::Tipo tipo, const char* coluna) {
        const ResumoEstados s = ResumoEstados::abre(db_, tipo, 3);
        EXPECT_EQ(s.linhas().size(), 1u);
        return s.vazio() ? QString() : s.linhas()[0].uf + QLatin1Char(' ') + QString::number(s.linhas()[0].valor(QString::fromLatin1(coluna)), 'f', 2);
    };
    EXPECT_EQ(aPagar(ResumoEstados::Tipo::IcmsSt, "IMPOSTO_RECOLHER_ICMS"), QStringLiteral("PR 1188.00"));
    EXPECT_EQ(aPagar(ResumoEstados::Tipo::Difal, "IMPOSTO_RECOLHER_DIFAL"), QStringLiteral("RJ 320.00"));
    // FCP amounts are read under the DIFAL column name; only the type tells them apart.
    EXPECT_EQ(aPagar(ResumoEstados::Tipo::Fcp, "IMPOSTO_RECOLHER_DIFAL"), QStringLiteral("RJ 80.00"));
    const auto fundersul = ResumoFundos::fundersul(db_, 3);
    ASSERT_EQ(fundersul.size(), 1u);
    EXPECT_EQ(fundersul[0].valor, 750.00);
    EXPECT_EQ(fundersul[0].dataVencimento, QDate(2023, 4, 10));
    EXPECT_EQ(fundersul[0].idTabelaObrigacaoIcms, QStringLiteral("6"));
    EXPECT_EQ(fundersul[0].codigoReceitaEfd, QStringLiteral("910"));

    // Closing asks for the ICMS payment data first.
    try {
        FechamentoApuracao(db_).Fecha(3);
        FAIL() << "fechou sem os dados de pagamento";
    } catch (const FrameworkError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Operação não permitida! Por favor informe o Código Obrigação para o ICMS Próprio."));
    }
}

} // namespace
