// The E110 self-check: after block E, the adjustment sums of E110 are
// compared with the E111, C197 and D197 lines written, VL_ICMS_RECOLHER and
// DEB_ESP with the E116 lines, the total debits and credits with the C190
// lines, the balance with E110's own fields, and every difference goes to
// key 20 while the file keeps what was written.
#include "Fixture017.h"

#include <efd/layout014_017/BlocoEEFD017.h>

#include <dialogs/ScriptedDialogs.h>
#include <support/QtPrinters.h>

#include <QFile>

namespace {

class ConferenciaE110Test : public Fixture017 {
protected:
    void SetUp() override
    {
        Fixture017::SetUp();
        script(QStringLiteral(R"SQL(
INSERT INTO "KORVA_FIS.HISTORICO_ICMS" (ID_HISTORICO_ICMS, DESCRICAO, TIPO, ESTORNO, EXTRA_APURACAO, EFD_GIA) VALUES
  (1, 'Outros débitos', 'D', 0, 0, 1), (2, 'Outros créditos', 'C', 0, 0, 1),
  (5, 'Recolhimento extra-apuração', 'D', 0, 1, 1), (7, 'Contribuição ao FUNDERSUL', 'D', 0, 1, 1),
  (8, 'Crédito presumido', 'C', 0, 0, 1), (9, 'Devolução de FEEF', 'C', 0, 0, 1);
)SQL"));
    }
};

// Lines of the fixture's assessment and the differences they leave.
struct Caso {
    const char* nome;
    const char* sql;
    QStringList diferencas; // "E110 <field>|<E110 minus the lines>"
};

void PrintTo(const Caso& c, std::ostream* os)
{
    *os << c.nome;
}

class ConferenciaPelaExportacao : public ConferenciaE110Test, public ::testing::WithParamInterface<Caso> {};

TEST_P(ConferenciaPelaExportacao, ReportsEachDifferenceAndWritesTheLinesAsTheyAre)
{
    script(QString::fromUtf8(GetParam().sql));
    dialogs::ScopedScriptedDialogs d;
    efd::ExportacaoEFD run(db(), efd::layout017(), params(QStringLiteral("efd.txt")));
    run.run();
    const QStringList antes = lines(run.params().caminhoArquivo);
    EXPECT_EQ(scratch(efd::ChaveDiferencaE110), GetParam().diferencas);
    // A second run of the same export clears the key and finds the same; the
    // file does not change.
    run.run();
    EXPECT_EQ(lines(run.params().caminhoArquivo), antes);
    EXPECT_EQ(scratch(efd::ChaveDiferencaE110), GetParam().diferencas);
}

constexpr const char* kLinha = R"SQL(INSERT INTO "KORVA_FIS.APURACAO_ICMS_ITEM" (ID_APURACAO_ICMS_ITEM,
  ID_APURACAO_ICMS, ID_HISTORICO_ICMS, VALOR, OBSERVACAO, CODIGO_AJUSTE, ORIGEM, AUTOMATICO, TIPO_AJUSTE,
  DATA_VENCIMENTO) VALUES )SQL";

std::string linhas(const char* valores)
{
    return std::string(kLinha) + valores + ";";
}

const std::string kConsistente =
    linhas("(1, 100, 1, 100, 'a', 'MS000001', 'M', 0, NULL, NULL),"
           " (2, 100, 2, 40, 'b', 'MS020001', 'M', 0, NULL, NULL)") +
    R"(UPDATE "KORVA_FIS.APURACAO_ICMS" SET SALDO_DEVEDOR = 60, IMPOSTO_RECOLHER = 60 WHERE ID_APURACAO_ICMS = 100;)";
const std::string kPresumido = linhas("(1, 100, 8, 30, 'c', 'MS020002', 'P', 1, NULL, NULL)");
const std::string kPresumidoNoE111 =
    kPresumido + R"(UPDATE "KORVA_FIS.APURACAO_ICMS" SET SAIDA_REGISTRO_E111 = 1 WHERE ID_APURACAO_ICMS = 100;)";
const std::string kExtra = linhas("(1, 100, 5, 60, 'd', 'MS000002', 'M', 0, NULL, NULL)");
const std::string kFundersul = linhas("(1, 100, 7, 750, 'e', 'MS050001', 'U', 1, NULL, '2023-02-10')");
const std::string kDevolucaoFeef = linhas("(1, 100, 9, 20, 'f', 'MS090003', 'F', 1, NULL, NULL)");
const std::string kEspecial =
    linhas("(1, 100, 5, 60, 'h', 'MS050009', 'M', 0, NULL, NULL)") +
    R"(UPDATE "KORVA_FIS.EMPRESA" SET GERA_EXTRA_APURACAO_DIFAL_E110 = 1 WHERE CODIGO_EMPRESA = 1;)";
const std::string kDocumento = linhas("(1, 100, 1, 15, 'g', 'MS300001', 'M', 0, NULL, NULL)");
// The documents' ICMS and what closing stored of it (VALOR_SAIDA and
// VALOR_ENTRADA become E110's VL_TOT_DEBITOS and VL_TOT_CREDITOS).
const std::string kNotas = R"(
UPDATE "KORVA_FIS.V_NOTA_SAIDA_ICMS" SET BASE_CALCULO_ICMS = 588.24, VALOR_ICMS = 100 WHERE NUMERO = '4501';
UPDATE "KORVA_FIS.V_NOTA_ENTRADA_ICMS" SET BASE_CALCULO_ICMS = 500, VALOR_ICMS = 60
 WHERE NUMERO = '123' AND CODIGO_MATERIAL = 2000;)";
const std::string kNotasComoNoFechamento =
    kNotas + R"(UPDATE "KORVA_FIS.APURACAO_ICMS" SET VALOR_SAIDA = 100, VALOR_ENTRADA = 60 WHERE ID_APURACAO_ICMS = 100;)";
const std::string kNotasAlteradasDepoisDoFechamento =
    kNotas + R"(UPDATE "KORVA_FIS.APURACAO_ICMS" SET VALOR_SAIDA = 80, VALOR_ENTRADA = 75 WHERE ID_APURACAO_ICMS = 100;)";

// Results that closing stored: E110's balance against its own fields.
const std::string kSaldoSemOAjuste =
    linhas("(1, 100, 1, 100, 'a', 'MS000001', 'M', 0, NULL, NULL)") +
    R"(UPDATE "KORVA_FIS.APURACAO_ICMS" SET SALDO_DEVEDOR = 150, DEDUCAO = 25, IMPOSTO_RECOLHER = 125
        WHERE ID_APURACAO_ICMS = 100;)";
const std::string kSaldoCredorTransportado =
    R"(UPDATE "KORVA_FIS.APURACAO_ICMS" SET SALDO_CREDOR_PERIODO_ANTERIOR = 30, SALDO_CREDOR_TRANSPORTAR = 30
        WHERE ID_APURACAO_ICMS = 100;)";
const std::string kSaldoCredorPerdido =
    R"(UPDATE "KORVA_FIS.APURACAO_ICMS" SET SALDO_CREDOR_PERIODO_ANTERIOR = 30 WHERE ID_APURACAO_ICMS = 100;)";

// The fixture's row stores no results: but for the first case, whose closing
// is stored, every case's lines leave E110's balance fields behind as well.
INSTANTIATE_TEST_SUITE_P(
    Linhas, ConferenciaPelaExportacao,
    ::testing::Values(
        // Other debits and credits typed by the user: each in E111.
        Caso{"Consistente", kConsistente.c_str(), {}},
        // An automatic presumed credit counts in E110 but no E111 rule takes it...
        Caso{"CreditoPresumidoSemE111", kPresumido.c_str(), {QStringLiteral("E110 VL_SLD_CREDOR_TRANSPORTAR|-30"), QStringLiteral("E110 VL_TOT_AJ_CREDITOS|30")}},
        // ...unless the assessment sends automatic credits to E111.
        Caso{"CreditoPresumidoNoE111", kPresumidoNoE111.c_str(), {QStringLiteral("E110 VL_SLD_CREDOR_TRANSPORTAR|-30")}},
        // An extra-assessment debit typed with an "other debits" code is in E111, not in E110.
        Caso{"DebitoExtraComCodigoDeOutrosDebitos", kExtra.c_str(), {QStringLiteral("E110 VL_TOT_AJ_DEBITOS|-60")}},
        // The FUNDERSUL of DEB_ESP is paid by its E116 line, but no C197 of
        // this month's notes (nor E111, for a fund line) carries it.
        Caso{"FundersulSemC197", kFundersul.c_str(), {QStringLiteral("E110 DEB_ESP|750")}},
        // A FEEF credit is paid by E116 but is no special debit.
        Caso{"DevolucaoDeFeef", kDevolucaoFeef.c_str(), {QStringLiteral("E116 DEB_ESP|-20")}},
        // A special debit typed by the user is in E111 and in DEB_ESP (the
        // company counts extra-assessment debits there), and no E116 pays it.
        Caso{"DebitoEspecialDigitado", kEspecial.c_str(), {QStringLiteral("E116 DEB_ESP|60")}},
        // A document adjustment code needs C197 lines, which this month has none of.
        Caso{"AjusteDeDocumentoSemC197", kDocumento.c_str(),
             {QStringLiteral("E110 VL_AJ_DEBITOS|15"), QStringLiteral("E110 VL_SLD_APURADO|-15")}},
        // E110's totals are the C190 lines' ICMS, exits and entries by CFOP...
        Caso{"NotasComoNoFechamento", kNotasComoNoFechamento.c_str(), {QStringLiteral("E110 VL_SLD_APURADO|-40")}},
        // ...until a document changes after closing stored them.
        Caso{"NotasAlteradasDepoisDoFechamento", kNotasAlteradasDepoisDoFechamento.c_str(),
             {QStringLiteral("E110 VL_SLD_APURADO|-5"), QStringLiteral("E110 VL_TOT_CREDITOS|15"),
              QStringLiteral("E110 VL_TOT_DEBITOS|-20")}},
        // A balance that holds an adjustment E110's fields do not (a partial's
        // line the month's file left out): the balance differs, not the lines.
        Caso{"SaldoComAjusteForaDoE110", kSaldoSemOAjuste.c_str(), {QStringLiteral("E110 VL_SLD_APURADO|50")}},
        Caso{"SaldoCredorTransportado", kSaldoCredorTransportado.c_str(), {}},
        Caso{"SaldoCredorNaoTransportado", kSaldoCredorPerdido.c_str(),
             {QStringLiteral("E110 VL_SLD_CREDOR_TRANSPORTAR|-30")}}),
    [](const ::testing::TestParamInfo<Caso>& i) { return std::string(i.param.nome); });

// The C197 side, on a layout of its own: block 0 with only what block E
// needs of it, a block C whose C197 lines come from a query file of the
// test, then block E.
efd::BlockDef bloco0SoParaE()
{
    efd::BlockDef zero{.code = QStringLiteral("0"), .closer = QStringLiteral("0990")};
    zero.addPass(QStringLiteral("preparaBlocoE"), [](efd::RunContext& ctx) {
        ctx.state<efd::Controle0000>().indAtiv = QStringLiteral("1");
        efd::preparaBlocoE(ctx);
    });
    return zero;
}

struct CasoC197 {
    const char* nome;
    const char* c197; // rows of the C197 query
    const char* linha; // an adjustment line of the assessment
    bool c197Escrito;  // false: C197's own hook skips its lines
    QStringList diferencas;
};

void PrintTo(const CasoC197& c, std::ostream* os)
{
    *os << c.nome;
}

class ConferenciaDoC197 : public ConferenciaE110Test, public ::testing::WithParamInterface<CasoC197> {};

TEST_P(ConferenciaDoC197, ComparesWithTheC197LinesWritten)
{
    const CasoC197& c = GetParam();
    if (*c.linha)
        script(QString::fromUtf8(linhas(c.linha)));
    const QString consulta = dir.file(QStringLiteral("Q_C197.sql"));
    {
        QFile f(consulta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.c197);
    }
    efd::RegisterDef c197;
    c197.code = QStringLiteral("C197");
    c197.query = consulta;
    if (!c.c197Escrito)
        c197.onRow = [](kdb::Query&, efd::RunContext&) { return false; };
    efd::BlockDef blocoC{.code = QStringLiteral("C"), .opener = QStringLiteral("C001"), .closer = QStringLiteral("C990")};
    blocoC.addFamily({c197});
    efd::LayoutDef l017 = efd::layout017();
    efd::LayoutDef layout;
    layout.codVer = QStringLiteral("017");
    layout.keysCleared = {efd::ChaveContagem, efd::ChaveMateriais, efd::ChaveParticipantes, efd::ChaveDiferencaE110};
    layout.fields = l017.fields;
    layout.sqlFolders = l017.sqlFolders;
    layout.blocks = {bloco0SoParaE(), blocoC, *l017.block(QStringLiteral("E"))};

    efd::EfdRun run(db(), layout, params(QStringLiteral("c197.txt")));
    for (int vez = 0; vez < 2; ++vez) {
        run.run();
        EXPECT_EQ(scratch(efd::ChaveDiferencaE110), c.diferencas) << "run " << vez + 1;
    }
}

constexpr const char* kC197Credito =
    "SELECT 'MS10000001' COD_AJ, NULL DESCR_COMPL_AJ, NULL COD_ITEM, 0 VL_BC_ICMS, 0 ALIQ_ICMS, 30.00 VL_ICMS, 0 VL_OUTROS";

INSTANTIATE_TEST_SUITE_P(
    Linhas, ConferenciaDoC197,
    // The row stores no results, so a credit line leaves its credit balance
    // untransported.
    ::testing::Values(
        CasoC197{"CreditoDeDocumentoExplicado", kC197Credito, "(1, 100, 2, 30, 'a', 'MS100001', 'M', 0, NULL, NULL)",
                 true, {QStringLiteral("E110 VL_SLD_CREDOR_TRANSPORTAR|-30")}},
        CasoC197{"CreditoDeDocumentoMenor", "SELECT 'MS10000001' COD_AJ, NULL DESCR_COMPL_AJ, NULL COD_ITEM, 0 VL_BC_ICMS, 0 ALIQ_ICMS, 20.00 VL_ICMS, 0 VL_OUTROS",
                 "(1, 100, 2, 30, 'a', 'MS100001', 'M', 0, NULL, NULL)", true,
                 {QStringLiteral("E110 VL_AJ_CREDITOS|10"), QStringLiteral("E110 VL_SLD_CREDOR_TRANSPORTAR|-30")}},
        CasoC197{"DebitoEspecialSemLinha",
                 "SELECT 'MS70000001' COD_AJ, NULL DESCR_COMPL_AJ, NULL COD_ITEM, 0 VL_BC_ICMS, 0 ALIQ_ICMS, 50.00 VL_ICMS, 0 VL_OUTROS"
                 " UNION ALL SELECT 'MS79000001' COD_AJ, NULL DESCR_COMPL_AJ, NULL COD_ITEM, 0 VL_BC_ICMS, 0 ALIQ_ICMS, 9.00 VL_ICMS, 0 VL_OUTROS",
                 "", true, {QStringLiteral("E110 DEB_ESP|-50")}},
        CasoC197{"C197NaoEscrito", kC197Credito, "(1, 100, 2, 30, 'a', 'MS100001', 'M', 0, NULL, NULL)", false,
                 {QStringLiteral("E110 VL_AJ_CREDITOS|30"), QStringLiteral("E110 VL_SLD_CREDOR_TRANSPORTAR|-30")}}),
    [](const ::testing::TestParamInfo<CasoC197>& i) { return std::string(i.param.nome); });

} // namespace
