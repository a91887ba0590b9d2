// The computation run: one transaction stamped at its end, refused on a closed
// assessment, rolled back whole when a step fails; and the carry-over of a
// credit balance into the next month once the first is closed.
#include "ApuracaoFixture.h"

#include <assessment/computation/CalculoApuracao.h>
#include <assessment/computation/FechamentoApuracao.h>
#include <assessment/computation/RecusaApuracao.h>
#include <assessment/computation/ResumoApuracao.h>
#include <assessment/computation/ResumoEstados.h>

#include <db/DbError.h>

#include <support/QtPrinters.h>

namespace {

class CalculoApuracaoTest : public ApuracaoFixture {
protected:
    CalculoApuracao calculo{db()};
    FechamentoApuracao fechamento{db()};

    void fundersulEmMs()
    {
        script(QStringLiteral("INSERT INTO \"KORVA_VEN.CATEGORIA_AJUSTES_EFD\" (ID_CATEGORIA_AJUSTES_EFD, FINALIDADE, UF,"
                              " ID_CATEGORIA, ID_HISTORICO_ICMS, CODIGO_AJUSTE_DOC_FISCAL, PERCENTUAL)"
                              " VALUES (1, 'FU', 'MS', 100, 7, 'MS000001', 2)"));
    }
};

// The stamp is the server's user and time at the end of the run; the IPI row
// carries it with the IPI results of the month.
TEST_F(CalculoApuracaoTest, CarimbaEGravaOIpi)
{
    mes(10, 1, 2023, 3);
    nota({.saida = true, .icms = 100.00, .ipi = 40.00});
    nota({.saida = false, .cfop = "1101", .ipi = 15.00});
    relogio(QDateTime(QDate(2023, 4, 3), QTime(9, 15, 0)));
    calculo.Apura(10);
    EXPECT_EQ(valor(QStringLiteral("SELECT USUARIO_APURACAO || ' ' || DATA_APURACAO || ' ' || ANO || '/' || MES"
                                   " FROM KORVA_FIS.APURACAO_ICMS WHERE ID_APURACAO_ICMS = 10"))
                  .toString(),
              QStringLiteral("FISCAL 2023-04-03 09:15:00 2023/3"));
    EXPECT_EQ(valor(QStringLiteral("SELECT VALOR_SAIDA || '|' || VALOR_ENTRADA || '|' || IMPOSTO_RECOLHER || '|'"
                                   " || DATA_APURACAO || '|' || USUARIO_APURACAO || '|' || DATA_INICIAL || '|'"
                                   " || COALESCE(DATA_FECHAMENTO, '-') || '|' || CRC_CONTADOR"
                                   " FROM KORVA_FIS.APURACAO_IPI WHERE ID_APURACAO_IPI = 10"))
                  .toString(),
              QStringLiteral("40.0|15.0|25.0|2023-04-03|FISCAL|2023-03-01|-|CRC-1"));
}

TEST_F(CalculoApuracaoTest, ApuracaoFechadaERecusada)
{
    mes(10, 1, 2023, 3, QStringLiteral("2023-04-10 08:00:00"), QStringLiteral("2023-04-09 08:00:00"));
    nota({.saida = true, .uf = "SP", .st = 10.00});
    try {
        calculo.Apura(10);
        FAIL() << "computou uma apuração fechada";
    } catch (const RecusaApuracao& e) {
        EXPECT_EQ(e.message(),
                  QStringLiteral("Atenção! Para Apurar o ICMS é necessario reabrir a Apuração! Por favor, verifique! "));
    }
    EXPECT_EQ(conta(QStringLiteral("KORVA_FIS.APURACAO_ICMS_ST")), 0);
    EXPECT_EQ(valor(QStringLiteral("SELECT DATA_APURACAO FROM KORVA_FIS.APURACAO_ICMS WHERE ID_APURACAO_ICMS = 10")).toString(),
              QStringLiteral("2023-04-09 08:00:00"));
}

// A step that fails after others have written (DIFAL, after FEEF, FUNDERSUL and
// ST) leaves nothing behind: no lines, no ST rows, no IPI row, no stamp.
TEST_F(CalculoApuracaoTest, FalhaNoMeioDesfazTudo)
{
    fundersulEmMs();
    mes(10, 1, 2023, 3);
    nota({.saida = true, .uf = "SP", .st = 10.00, .difal = 5.00, .valorContabil = 1000.00, .categoria = 100});
    script(QStringLiteral("CREATE TRIGGER falha_difal BEFORE INSERT ON \"KORVA_FIS.APURACAO_DIFAL\""
                          " BEGIN SELECT RAISE(ABORT, 'falha simulada'); END;"));
    EXPECT_THROW(calculo.Apura(10), kdb::DbError);
    EXPECT_FALSE(db().inTransaction());
    EXPECT_EQ(conta(QStringLiteral("KORVA_FIS.APURACAO_ICMS_ITEM")), 0);
    EXPECT_EQ(conta(QStringLiteral("KORVA_FIS.APURACAO_ICMS_ST")), 0);
    EXPECT_EQ(conta(QStringLiteral("KORVA_FIS.APURACAO_IPI")), 0);
    EXPECT_TRUE(valor(QStringLiteral("SELECT DATA_APURACAO FROM KORVA_FIS.APURACAO_ICMS WHERE ID_APURACAO_ICMS = 10")).isNull());

    script(QStringLiteral("DROP TRIGGER falha_difal"));
    calculo.Apura(10);
    EXPECT_EQ(conta(QStringLiteral("KORVA_FIS.APURACAO_ICMS_ITEM"), QStringLiteral("ORIGEM = 'U'")), 1);
    EXPECT_EQ(conta(QStringLiteral("KORVA_FIS.APURACAO_DIFAL")), 1);
}

// January ends with credits: ICMS 200.00, IPI 35.00, ST of SP 50.00 and DIFAL of SP
// 30.00 carried. Closed, they open February, whose own movement then leaves
//   ICMS 500.00 - (100.00 + 200.00) = 200.00 to pay
//   IPI  60.00 - (0 + 35.00) = 25.00 to pay
//   ST SP 80.00 - 50.00 = 30.00, DIFAL SP 100.00 - 30.00 = 70.00 to pay
TEST_F(CalculoApuracaoTest, SaldoCredorPassaParaOMesSeguinte)
{
    mes(1, 1, 2023, 1);
    mes(2, 1, 2023, 2);
    const Nota janeiro[] = {
        {.saida = true, .data = "2023-01-10", .icms = 100.00, .ipi = 5.00},
        {.saida = false, .data = "2023-01-11", .cfop = "1101", .icms = 300.00, .ipi = 40.00},
        {.saida = false, .data = "2023-01-12", .uf = "SP", .cfop = "2411", .st = 50.00},
        {.saida = false, .data = "2023-01-13", .uf = "SP", .cfop = "2202", .difal = 30.00},
    };
    const Nota fevereiro[] = {
        {.saida = true, .data = "2023-02-10", .icms = 500.00, .ipi = 60.00},
        {.saida = false, .data = "2023-02-11", .cfop = "1101", .icms = 100.00},
        {.saida = true, .data = "2023-02-12", .uf = "SP", .cfop = "6403", .st = 80.00},
        {.saida = true, .data = "2023-02-13", .uf = "SP", .cfop = "6108", .difal = 100.00},
    };
    for (const Nota& n : janeiro)
        nota(n);
    for (const Nota& n : fevereiro)
        nota(n);

    calculo.Apura(1);
    fechamento.Fecha(1);
    EXPECT_EQ(valor(QStringLiteral("SELECT SALDO_CREDOR_TRANSPORTAR FROM KORVA_FIS.APURACAO_ICMS WHERE ID_APURACAO_ICMS = 1"))
                  .toDouble(),
              200.00);

    calculo.Apura(2);
    const ResumoApuracao r = ResumoApuracao::abre(db(), QDate(2023, 2, 1), QDate(2023, 2, 28), 1, 2);
    EXPECT_EQ(r[QStringLiteral("SALDO_CREDOR_ICMS")], 200.00);
    EXPECT_EQ(r[QStringLiteral("IMPOSTO_RECOLHER_ICMS")], 200.00);
    EXPECT_EQ(r[QStringLiteral("SALDO_CREDOR_IPI")], 35.00);
    EXPECT_EQ(r[QStringLiteral("IMPOSTO_RECOLHER_IPI")], 25.00);
    const auto st = ResumoEstados::abre(db(), ResumoEstados::Tipo::IcmsSt, 2).linhas();
    ASSERT_EQ(st.size(), 1u);
    EXPECT_EQ(st[0].valor(QStringLiteral("SALDO_CREDOR_ICMS")), 50.00);
    EXPECT_EQ(st[0].valor(QStringLiteral("IMPOSTO_RECOLHER_ICMS")), 30.00);
    const auto difal = ResumoEstados::abre(db(), ResumoEstados::Tipo::Difal, 2).linhas();
    ASSERT_EQ(difal.size(), 1u);
    EXPECT_EQ(difal[0].valor(QStringLiteral("SALDO_CREDOR_DIFAL")), 30.00);
    EXPECT_EQ(difal[0].valor(QStringLiteral("IMPOSTO_RECOLHER_DIFAL")), 70.00);
}

// From 2016 to 2018 each document's DIFAL is shared between the states:
// the destination's share rounded to the cent per document, the rest the
// origin's, a DIFAL row of the company's own state (MS); a return shares
// its credit the same way; the FCP stays the destination's. Two sales to
// RJ of 33,34 of DIFAL (one with 5,00 of FCP) and a return of one of them.
TEST_F(CalculoApuracaoTest, DifalPartilhadoEntreOsEstadosAte2018)
{
    const struct {
        int ano;
        double destino, origem, devolucaoDestino, devolucaoOrigem;
    } casos[] = {
        {2016, 26.68, 40.00, 13.34, 20.00}, // 40 % to the destination
        {2017, 40.00, 26.68, 20.00, 13.34}, // 60 %
        {2018, 53.34, 13.34, 26.67, 6.67},  // 80 %
        {2019, 66.68, 0.00, 33.34, 0.00},   // all of it: no row of the origin
    };
    int id = 100;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ano);
        ++id;
        mes(id, 1, c.ano, 3);
        const QByteArray d1 = QStringLiteral("%1-03-10").arg(c.ano).toLatin1();
        const QByteArray d2 = QStringLiteral("%1-03-20").arg(c.ano).toLatin1();
        nota({.data = d1.constData(), .uf = "RJ", .cfop = "6108", .difal = 33.34, .fcp = 5.00, .notaFiscal = id * 10 + 1});
        nota({.data = d1.constData(), .uf = "RJ", .cfop = "6108", .difal = 33.34, .notaFiscal = id * 10 + 2});
        nota({.saida = false, .data = d2.constData(), .uf = "RJ", .cfop = "2202", .difal = 33.34,
              .notaFiscal = id * 10 + 3});
        calculo.Apura(id);
        const auto campo = [&](const char* uf, const char* origem, const char* coluna) {
            return valor(QStringLiteral("SELECT %1 FROM KORVA_FIS.APURACAO_DIFAL WHERE ID_APURACAO_ICMS = %2"
                                        " AND UF = '%3' AND ORIGEM = '%4'")
                             .arg(QLatin1String(coluna)).arg(id).arg(QLatin1String(uf), QLatin1String(origem)));
        };
        EXPECT_DOUBLE_EQ(campo("RJ", "D", "VALOR_SAIDA_DIFAL").toDouble(), c.destino);
        EXPECT_DOUBLE_EQ(campo("RJ", "D", "VALOR_ENTRADA_DIFAL").toDouble(), c.devolucaoDestino);
        EXPECT_DOUBLE_EQ(campo("RJ", "D", "IMPOSTO_RECOLHER").toDouble(), c.destino - c.devolucaoDestino);
        EXPECT_DOUBLE_EQ(campo("RJ", "F", "VALOR_SAIDA_FCP").toDouble(), 5.00);
        EXPECT_FALSE(campo("MS", "F", "VALOR_SAIDA_FCP").isValid());
        if (c.origem == 0) {
            EXPECT_FALSE(campo("MS", "D", "VALOR_SAIDA_DIFAL").isValid());
            continue;
        }
        EXPECT_DOUBLE_EQ(campo("MS", "D", "VALOR_SAIDA_DIFAL").toDouble(), c.origem);
        EXPECT_DOUBLE_EQ(campo("MS", "D", "VALOR_ENTRADA_DIFAL").toDouble(), c.devolucaoOrigem);
        EXPECT_DOUBLE_EQ(campo("MS", "D", "IMPOSTO_RECOLHER").toDouble(), c.origem - c.devolucaoOrigem);
    }
}

} // namespace
