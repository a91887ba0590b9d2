// The DIME of a small group in Santa Catarina: the whole file of March 2023
// line by line, the width of every record, the counts of 98 and 99, the
// formulas of quadro 09, and the declarations refused before anything
// replaces the earlier file.
#include "DimeFixture.h"

#include <declarations/common/ErroDeclaracao.h>
#include <declarations/dime/ExportacaoDIME.h>
#include <declarations/dime/RegistrosDIME.h>

#include <QRegularExpression>

#include <support/CasoDadoRuim.h>

namespace {

// An amount as the file holds it: cents on 17 digits.
QString z()
{
    return v(0);
}
QString item(const char* tipo, const char* quadro, const char* codigo, qint64 centavos)
{
    return QString::fromLatin1(tipo) + QString::fromLatin1(quadro) + QString::fromLatin1(codigo) + v(centavos);
}

class ExportacaoDIMETest : public DimeFixture {
protected:
    dime::ExportacaoDIME run(int empresa = 10, int apuracao = 500)
    {
        return dime::ExportacaoDIME(db(), empresa, apuracao, QDate(2023, 3, 1), QDate(2023, 3, 31),
                                    QStringLiteral(" ") + arquivo + QStringLiteral(" "));
    }

    // The file of a run with the quadros given; fails the test on an error.
    QStringList gera(const dime::QuadrosDIME& quadros = {}, const dime::RespostasDIME& respostas = {})
    {
        dime::ExportacaoDIME r = run();
        r.quadros = quadros;
        r.respostas = respostas;
        r.executa();
        EXPECT_TRUE(r.concluido());
        return linhas();
    }

    // The reason a run is refused; the earlier file must stay.
    QString recusa(const dime::QuadrosDIME& quadros = {})
    {
        arquivoAnterior();
        dime::ExportacaoDIME r = run();
        r.quadros = quadros;
        QString motivo;
        try {
            r.executa();
            ADD_FAILURE() << "the run was not refused";
        } catch (const decl::ErroDeclaracao& e) {
            motivo = e.mensagem();
        }
        EXPECT_FALSE(r.concluido());
        EXPECT_EQ(linhas(), QStringList{QStringLiteral("anterior")});
        return motivo;
    }

    static dime::QuadrosDIME quadrosDoMes()
    {
        dime::QuadrosDIME q;
        q.quadro12 << dime::LinhaQuadro12{1, 1449, QStringLiteral("10/04/2023"), 609.5, 10014, QVariant()};
        q.quadro46 << dime::LinhaQuadro46{123, 25, 1};
        q.quadro47 << dime::LinhaQuadro47{8354, 1000};
        return q;
    }
};

TEST_F(ExportacaoDIMETest, WritesTheWholeDeclarationOfTheMonth)
{
    const QStringList esperado{
        QStringLiteral("20  52998224725Marta Ferreira Lopes") + QString(30, u' '),
        QStringLiteral("2100254318762Malharia Vale do Itajaí Ltda") + QString(22, u' ')
            + QStringLiteral("0320231231112331100001"),
        // 22: entries by CFOP, by the later of entry and emission
        QStringLiteral("220101556") + v(15000) + z() + z() + z() + v(15000),
        QStringLiteral("220102102") + v(200000) + v(200000) + v(24000) + z() + z(),
        // 23: one 5102 line for both companies of the CNPJ; cancelled,
        // other CNPJ and next month left out
        QStringLiteral("230205102") + v(150000) + v(150000) + v(25500) + z() + z(),
        QStringLiteral("230206102") + v(30000) + v(30000) + v(3600) + z() + z(),
        // 24: zero items absent
        item("24", "03", "010", 215000), item("24", "03", "020", 200000), item("24", "03", "030", 24000),
        item("24", "03", "050", 15000), item("24", "03", "060", 180000), item("24", "03", "070", 180000),
        item("24", "03", "080", 29100),
        // 25: debits; 070 the other debits of the assessment
        item("25", "04", "010", 100000), item("25", "04", "070", 5000), item("25", "04", "990", 105000),
        // 26: credits
        item("26", "05", "010", 10050), item("26", "05", "020", 30000), item("26", "05", "990", 44050),
        // 30: quadro 09 in its own order, with the quadro-46 credit of 25,00
        item("30", "09", "010", 105000), item("30", "09", "040", 105000), item("30", "09", "075", 2500),
        item("30", "09", "050", 44050), item("30", "09", "080", 46550), item("30", "09", "120", 58450),
        item("30", "09", "999", 58450),
        // 33, 46 and 47: the user's rows and the totals
        QStringLiteral("3312") + QStringLiteral("1") + QStringLiteral("1449") + QStringLiteral("10042023") + v(60950)
            + QStringLiteral("10014") + QString(15, u'0'),
        QStringLiteral("4646001000000000000123") + v(2500) + QStringLiteral("01"),
        QStringLiteral("4646990") + QString(15, u'0') + v(2500) + QStringLiteral("00"),
        QStringLiteral("474708354") + v(100000),
        QStringLiteral("474799999") + v(100000),
        // 49: entries by state, with the total of the lines
        QStringLiteral("4949SC") + v(15000) + z() + v(15000) + z() + z(),
        QStringLiteral("4949SP") + v(200000) + v(200000) + z() + z() + z(),
        QStringLiteral("4949TT") + v(215000) + v(200000) + v(15000) + z() + z(),
        // 50: exits by state, a person as a non-contributor
        QStringLiteral("5050SC") + z() + v(150000) + z() + v(150000) + z() + z(),
        QStringLiteral("5050SP") + v(30000) + z() + v(30000) + z() + z() + z(),
        QStringLiteral("5050TT") + v(30000) + v(150000) + v(30000) + v(150000) + z() + z(),
        QStringLiteral("98  00037"),
        QStringLiteral("99  0003900001"),
    };
    const QStringList l = gera(quadrosDoMes());
    ASSERT_EQ(l.size(), esperado.size()) << l.join(u'\n').toStdString();
    for (int i = 0; i < esperado.size(); ++i)
        EXPECT_EQ(l[i], esperado[i]) << "line " << i + 1;
    // Every line has its record's width.
    for (const QString& linha : l)
        EXPECT_EQ(linha.size(), dime::registrosDIME().registro(linha.left(2)).largura()) << linha.toStdString();
}

// The widths of the published layout, record by record.
TEST(RegistrosDIME, EachRecordHasTheWidthOfTheLayout)
{
    const struct {
        const char* tipo;
        int largura;
    } casos[] = {{"20", 65}, {"21", 85}, {"22", 94}, {"23", 94}, {"24", 24}, {"25", 24}, {"26", 24},
                 {"30", 24}, {"32", 24}, {"33", 54}, {"46", 41}, {"47", 26}, {"49", 91}, {"50", 108},
                 {"51", 24}, {"80", 24}, {"81", 24}, {"82", 24}, {"83", 24}, {"84", 24}, {"98", 9}, {"99", 14}};
    QStringList vistos;
    for (const auto& c : casos) {
        const decl::DefRegistro& r = dime::registrosDIME().registro(QString::fromLatin1(c.tipo));
        EXPECT_EQ(r.largura(), c.largura) << c.tipo;
        vistos << r.tipo;
    }
    QStringList tipos = dime::registrosDIME().tipos();
    tipos.sort();
    EXPECT_EQ(vistos, tipos);
}

// 98 counts the lines before it and 99 every line; quadro 11, the annual
// quadros and the total lines count like any other.
TEST_F(ExportacaoDIMETest, TheClosingRecordsCountTheLinesWritten)
{
    script(QStringLiteral(R"(
INSERT INTO "KORVA_FIS.APURACAO_ICMS_ST" (ID_APURACAO_ICMS_ST, ID_APURACAO_ICMS, UF, VALOR_SAIDA,
  SALDO_CREDOR_PERIODO_ANTERIOR, IMPOSTO_RECOLHER, SALDO_CREDOR_TRANSPORTAR) VALUES (1, 500, 'SC', 80, 0, 80, 0);
)"));
    const struct {
        const char* nome;
        bool anual;
        int substituto;
        int quadro11;
    } casos[] = {{"without the annual quadros", false, 1, 3}, {"with the annual quadros", true, 1, 3},
                 {"a declarant that is no substitute", false, 2, 0}, {"a joint substitute", true, 3, 3}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        dime::QuadrosDIME q = quadrosDoMes();
        q.complementarAnual = c.anual;
        q.anuais[0] << dime::LinhaAnual{10, 1500.25} << dime::LinhaAnual{20, QVariant()};
        q.anuais[3] << dime::LinhaAnual{310, 98000};
        dime::RespostasDIME r;
        r.SUBSTITUTO_TRIBUTARIO = c.substituto;
        const QStringList l = gera(q, r);
        ASSERT_GE(l.size(), 2);
        EXPECT_EQ(l.filter(QRegularExpression(QStringLiteral("^3211"))).size(), c.quadro11);
        // Annual rows are written whatever their value.
        EXPECT_EQ(l.filter(QRegularExpression(QStringLiteral("^8[0-4]"))),
                  c.anual ? QStringList({item("80", "80", "010", 150025), item("80", "80", "020", 0),
                                         item("83", "83", "310", 9800000)})
                          : QStringList());
        EXPECT_EQ(l[l.size() - 2], QStringLiteral("98  %1").arg(l.size() - 2, 5, 10, QLatin1Char('0')));
        EXPECT_EQ(l.last(), QStringLiteral("99  %1").arg(l.size(), 5, 10, QLatin1Char('0')) + QStringLiteral("00001"));
    }
}

// Quadro 09 from the assessment row and the quadro-46 total Q.
struct CasoQuadro09 {
    const char* nome;
    double debito, credito, recolher, transportar, q46;
    QStringList itens; // code:cents, in file order
};

void PrintTo(const CasoQuadro09& c, std::ostream* os)
{
    *os << c.nome;
}

class Quadro09Test : public ExportacaoDIMETest, public ::testing::WithParamInterface<CasoQuadro09> {};

TEST_P(Quadro09Test, ItemsFollowTheAssessmentAndQuadro46)
{
    const CasoQuadro09& c = GetParam();
    kdb::Params p{{QStringLiteral("D"), c.debito},
                  {QStringLiteral("C"), c.credito},
                  {QStringLiteral("R"), c.recolher},
                  {QStringLiteral("T"), c.transportar}};
    db().execute(QStringLiteral("UPDATE KORVA_FIS.APURACAO_ICMS SET TOTAL_DEBITO = :D, TOTAL_CREDITO = :C, "
                                "IMPOSTO_RECOLHER = :R, SALDO_CREDOR_TRANSPORTAR = :T WHERE ID_APURACAO_ICMS = 500"),
                 p);
    dime::QuadrosDIME q;
    if (c.q46 != 0)
        q.quadro46 << dime::LinhaQuadro46{7, c.q46, 1};
    QStringList itens;
    for (const QString& l : gera(q))
        if (l.startsWith(QLatin1String("3009")))
            itens << l.mid(4, 3) + u':' + QString::number(l.mid(7).toLongLong());
    EXPECT_EQ(itens, c.itens);
}

INSTANTIATE_TEST_SUITE_P(
    Dime, Quadro09Test,
    ::testing::Values(
        CasoQuadro09{"ToPayWithoutQuadro46", 1050, 440.5, 609.5, 0, 0,
                     {"010:105000", "040:105000", "050:44050", "080:44050", "120:60950", "999:60950"}},
        CasoQuadro09{"ToPayWithQuadro46", 1050, 440.5, 609.5, 0, 100.25,
                     {"010:105000", "040:105000", "075:10025", "050:44050", "080:54075", "120:50925", "999:50925"}},
        CasoQuadro09{"CreditToCarryTakesQuadro46In", 300, 500, 0, 200, 50,
                     {"010:30000", "040:30000", "075:5000", "050:50000", "080:55000", "140:25000", "190:25000",
                      "998:25000"}},
        CasoQuadro09{"NoBalanceToCarryLeaves998Out", 500, 400, 100, 0, 150,
                     {"010:50000", "040:50000", "075:15000", "050:40000", "080:55000", "140:5000", "190:5000"}}),
    [](const ::testing::TestParamInfo<CasoQuadro09>& i) { return std::string(i.param.nome); });

// What the file cannot carry stops the run before the earlier file is replaced.
TEST_F(ExportacaoDIMETest, RefusesWhatTheLayoutCannotHold)
{
    const struct {
        const char* nome;
        const char* fixture;
        std::function<void(dime::QuadrosDIME&)> quadros;
        const char* motivo;
    } casos[] = {
        {"two accountants in the month",
         "INSERT INTO \"KORVA_FIS.CONFIGURACAO_EXERCICIO\" (ID_CONFIGURACAO_EXERCICIO, CODIGO_EMPRESA, DATA_INICIO, "
         "DATA_FINAL, CONTADOR_NOME, CONTADOR_CPF) VALUES (3, 10, '2023-03-01', '2023-03-01', 'Outro Contador', "
         "'31415926590');",
         {}, "Registro 20, campo CPF_CONTADOR: há 2 contadores"},
        {"no accountant", "DELETE FROM \"KORVA_FIS.CONFIGURACAO_EXERCICIO\";", {},
         "Registro 20, campo CPF_CONTADOR: não existe Configuração do Exercício"},
        {"two declarants of the CNPJ", "DELETE FROM \"KORVA_FIS.FILIAL\";", {},
         "Registro 21, campo INSCRICAO_ESTADUAL: o CNPJ tem 2 estabelecimentos"},
        {"a CFOP whose sum is negative",
         "INSERT INTO \"KORVA_FIS.V_NOTA_SAIDA_ICMS\" (CODIGO_EMPRESA, ID_NOTA_FISCAL, DATA_EMISSAO, UF, CFOP, "
         "SITUACAO_NFE, VALOR_CONTABIL) VALUES (10, 90, '2023-03-15', 'SC', '5949', 'A', -80);",
         {}, "Registro 23, campo VALOR_CONTABIL, documento CFOP 5949: valor negativo"},
        {"origin 0 of quadro 12", "",
         [](dime::QuadrosDIME& q) { q.quadro12 << dime::LinhaQuadro12{0, 1449, "10/04/2023", 10, 10014, 0}; },
         "Registro 33, campo ORIGEM, documento quadro 12, linha 1: a origem deve ser um número de 1 a 9"},
        {"an empty origin of quadro 12", "",
         [](dime::QuadrosDIME& q) { q.quadro12 << dime::LinhaQuadro12{{}, 1449, "10/04/2023", 10, 10014, 0}; },
         "Registro 33, campo ORIGEM"},
        {"a class wider than its field", "",
         [](dime::QuadrosDIME& q) { q.quadro12 << dime::LinhaQuadro12{1, 1449, "10/04/2023", 10, 123456, 0}; },
         "Registro 33, campo CLASSE, documento quadro 12, linha 1: valor \"123456\" maior que o campo"},
        {"a negative credit of quadro 46", "",
         [](dime::QuadrosDIME& q) { q.quadro46 << dime::LinhaQuadro46{1, 10, 1} << dime::LinhaQuadro46{2, -4, 1}; },
         "Registro 46, campo VALOR, documento quadro 46, linha 2: valor negativo"},
        {"a purchase that is no number", "",
         [](dime::QuadrosDIME& q) { q.quadro47 << dime::LinhaQuadro47{8354, QStringLiteral("mil")}; },
         "Registro 47, campo VALOR_COMPRA, documento quadro 47, linha 1: valor \"mil\" não é um número"},
        {"an annual item of four digits", "",
         [](dime::QuadrosDIME& q) {
             q.complementarAnual = true;
             q.anuais[2] << dime::LinhaAnual{2100, 5};
         },
         "Registro 82, campo ITEM, documento quadro 82, linha 1"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        script(QStringLiteral("SAVEPOINT caso;"));
        script(QString::fromLatin1(c.fixture));
        dime::QuadrosDIME q;
        if (c.quadros)
            c.quadros(q);
        const QString motivo = recusa(q);
        EXPECT_TRUE(motivo.startsWith(QString::fromUtf8(c.motivo))) << motivo.toStdString();
        script(QStringLiteral("ROLLBACK TO caso; RELEASE caso;"));
    }
}

// The checks the window makes before the file is opened.
TEST_F(ExportacaoDIMETest, ChecksTheAnnualQuadrosAndTheDueDates)
{
    const QString anual = QStringLiteral("Por favor Preencher a Declaração Complementar Anual");
    const QString vencimento =
        QStringLiteral("Por favor verifique a data de vencimento informada nos registros do quadro 12!");
    const struct {
        const char* nome;
        bool complementar;
        int quadroAnual; // -1: none filled
        QString data;
        QString motivo; // empty: passes
    } casos[] = {
        {"annual asked, all five empty", true, -1, QStringLiteral("10/04/2023"), anual},
        {"annual asked, one quadro filled", true, 4, QStringLiteral("10/04/2023"), {}},
        {"annual not asked", false, -1, QStringLiteral("10/04/2023"), {}},
        {"a due date left empty", false, -1, QStringLiteral("  /  /    "), vencimento},
        {"a day the month does not have", false, -1, QStringLiteral("31/02/2024"), vencimento},
        {"a leap day", false, -1, QStringLiteral("29/02/2024"), {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        dime::ExportacaoDIME r = run();
        r.quadros.complementarAnual = c.complementar;
        if (c.quadroAnual >= 0)
            r.quadros.anuais[c.quadroAnual] << dime::LinhaAnual{411, 10};
        r.quadros.quadro12 << dime::LinhaQuadro12{1, 1449, c.data, 10, 10014, 0};
        QString motivo;
        try {
            r.verificaAnual();
            r.verificaVencimentos();
        } catch (const decl::ErroDeclaracao& e) {
            motivo = e.mensagem();
        }
        EXPECT_EQ(motivo, c.motivo);
    }
}

// A month without documents: no lines of 22, 23, 49 and 50, no "TT" line,
// and zero items absent; an empty quadro 46 writes nothing and 075 stays out.
TEST_F(ExportacaoDIMETest, AQuietMonthWritesOnlyWhatIsAboveZero)
{
    script(QStringLiteral(R"(
DELETE FROM "KORVA_FIS.V_NOTA_SAIDA_ICMS"; DELETE FROM "KORVA_FIS.V_NOTA_ENTRADA_ICMS";
DELETE FROM "KORVA_FIS.APURACAO_ICMS_ITEM";
UPDATE "KORVA_FIS.APURACAO_ICMS" SET VALOR_SAIDA = 0, VALOR_ENTRADA = 0, TOTAL_DEBITO = 0, TOTAL_CREDITO = 0,
  IMPOSTO_RECOLHER = 0, SALDO_CREDOR_PERIODO_ANTERIOR = 0, SALDO_CREDOR_TRANSPORTAR = 0;
)"));
    dime::QuadrosDIME q;
    q.quadro46 << dime::LinhaQuadro46{5, 0, 1} << dime::LinhaQuadro46{6, QVariant(), 1};
    const QStringList l = gera(q);
    QStringList tipos;
    for (const QString& linha : l)
        tipos << linha.left(4);
    EXPECT_EQ(tipos, QStringList({QStringLiteral("20  "), QStringLiteral("2100"), QStringLiteral("4646"),
                                  QStringLiteral("4646"), QStringLiteral("98  "), QStringLiteral("99  ")}));
    EXPECT_EQ(l[2], QStringLiteral("4646001000000000000005") + z() + QStringLiteral("01"));
}

} // namespace

namespace {

// Bad data of the ERP's documents and assessment, each recorded with record,
// field and document while the file is still written: a Null amount a line
// or item sums (counted as 0), an amount of the assessment that is Null (a
// zero item, not written), a CFOP of the other direction in 22 or 23, an
// entry issued after the month.
class DadoRuimDIMETest : public ExportacaoDIMETest, public ::testing::WithParamInterface<CasoDadoRuim> { };

TEST_P(DadoRuimDIMETest, IsRecordedWithItsDocument)
{
    script(QString::fromUtf8(GetParam().sql));
    dime::ExportacaoDIME r = run();
    r.executa();
    ASSERT_TRUE(r.concluido());
    confereCaso(GetParam(), textosInconsistencias(r.inconsistencias()), linhas());
    EXPECT_TRUE(QFile::exists(r.caminhoRelatorio()));
}

INSTANTIATE_TEST_SUITE_P(Casos, DadoRuimDIMETest,
    ::testing::Values(
        CasoDadoRuim { "EntradaSemValorContabil",
            "UPDATE \"KORVA_FIS.V_NOTA_ENTRADA_ICMS\" SET VALOR_CONTABIL = NULL WHERE ID_NOTA_FISCAL = 11",
            { "22 VALOR_CONTABIL nota de entrada 55001: valor nulo, somado como 0",
                "24 VALOR item 010, nota de entrada 55001: valor nulo, somado como 0",
                "49 VALOR_CONTABIL nota de entrada 55001: valor nulo, somado como 0" },
            { "220102102000000000000000000000000000020000000000000000024000000000000000000000000000000000000"
              "0" } },
        CasoDadoRuim { "SaidaSemBaseEImposto",
            "UPDATE \"KORVA_FIS.V_NOTA_SAIDA_ICMS\" SET BASE_CALCULO_ICMS = NULL, VALOR_ICMS = NULL "
            "WHERE ID_NOTA_FISCAL = 3",
            { "23 BASE_CALCULO nota de saída 1002: valor nulo, somado como 0",
                "23 IMPOSTO_DEBITADO nota de saída 1002: valor nulo, somado como 0",
                "24 VALOR item 070, nota de saída 1002: valor nulo, somado como 0",
                "24 VALOR item 080, nota de saída 1002: valor nulo, somado como 0",
                "50 BASE_CALCULO_NAO_CONTR nota de saída 1002: valor nulo, somado como 0" } },
        CasoDadoRuim { "ApuracaoSemValores",
            "UPDATE \"KORVA_FIS.APURACAO_ICMS\" SET VALOR_SAIDA = NULL, TOTAL_CREDITO = NULL "
            "WHERE ID_APURACAO_ICMS = 500",
            { "25 VALOR item 010, apuração 500: valor nulo, tomado como 0: item não escrito",
                "26 VALOR item 990, apuração 500: valor nulo, tomado como 0: item não escrito",
                "30 VALOR item 050, apuração 500: valor nulo, somado como 0" } },
        CasoDadoRuim { "LancamentoSemValor",
            "UPDATE \"KORVA_FIS.APURACAO_ICMS_ITEM\" SET VALOR = NULL WHERE ID_APURACAO_ICMS_ITEM = 1",
            { "25 VALOR item 070, lançamento de ajuste 1: valor nulo, somado como 0" } },
        // Quadro 11: an exit with ST whose products are Null, a state's ST assessment without its exits.
        CasoDadoRuim { "SubstituicaoSemValores", R"(
INSERT INTO "KORVA_FIS.V_NOTA_SAIDA_ICMS" (CODIGO_EMPRESA, ID_NOTA_FISCAL, NUMERO, DATA_EMISSAO, UF, CFOP,
  SITUACAO_NFE, TIPO_PESSOA, RG_INSCRICAO, VALOR_CONTABIL, BASE_CALCULO_ICMS, VALOR_ICMS, TOTAL_ITEM,
  BASE_CALCULO_ICMS_ST, VALOR_ICMS_ST) VALUES
  (10, 8, '1006', '2023-03-22', 'SC', '5405', 'A', 'J', '255983115', 120, 100, 17, NULL, 130, 5.1);
INSERT INTO "KORVA_FIS.APURACAO_ICMS_ST" (ID_APURACAO_ICMS_ST, ID_APURACAO_ICMS, UF, VALOR_SAIDA, IMPOSTO_RECOLHER)
  VALUES (1, 500, 'SC', NULL, 5.1);)",
            { "32 VALOR item 010, nota de saída 1006: valor nulo, somado como 0",
                "32 VALOR item 070, apuração ST SC: valor nulo, somado como 0",
                "32 VALOR item 080, apuração ST SC: valor nulo, somado como 0" } },
        CasoDadoRuim { "EntradaComSTSemImposto", R"(
INSERT INTO "KORVA_FIS.V_NOTA_ENTRADA_ICMS" (CODIGO_EMPRESA, ID_NOTA_FISCAL, NUMERO, DATA_EMISSAO,
  DATA_SAIDA_ENTRADA, UF, CFOP, SITUACAO_NFE, ORIGEM, VALOR_CONTABIL, BASE_CALCULO_ICMS, VALOR_ICMS,
  BASE_CALCULO_ICMS_ST, VALOR_ICMS_ST) VALUES
  (10, 16, '55006', '2023-03-21', '2023-03-21', 'SC', '1403', 'A', 'ES', 110, 100, 12, 130, NULL);)",
            { "51 VALOR item 040, nota de entrada 55006: valor nulo, somado como 0" } },
        // Entered in the month, issued after it: declared in the month, as
        // the assessment counts it, and recorded.
        CasoDadoRuim { "EntradaEmitidaDepoisDoMes",
            "UPDATE \"KORVA_FIS.V_NOTA_ENTRADA_ICMS\" SET DATA_EMISSAO = '2023-04-03' WHERE ID_NOTA_FISCAL = 11",
            { "22 DATA_EMISSAO nota de entrada 55001: data posterior ao fim do período" },
            { "22010210200000000000200000000000000002000000000000000002400000000000000000000000000000000000"
              "00" } },
        CasoDadoRuim { "CfopDeOutroSentido", R"(
UPDATE "KORVA_FIS.V_NOTA_ENTRADA_ICMS" SET CFOP = '5556' WHERE ID_NOTA_FISCAL = 13;
UPDATE "KORVA_FIS.V_NOTA_SAIDA_ICMS" SET CFOP = '2102' WHERE ID_NOTA_FISCAL = 3;)",
            { "22 CODIGO_NATUREZA_OPERACAO CFOP 5556: CFOP de saída num documento de entrada",
                "23 CFOP CFOP 2102: CFOP de entrada num documento de saída" } }),
    [](const auto& caso) { return std::string(caso.param.nome); });

} // namespace
