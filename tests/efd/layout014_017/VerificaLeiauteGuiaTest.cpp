// The layout check applies the rules of the practical guide of the file's
// version (0000's COD_VER) that no field table states: each case a small
// file with one fault, the message it gives, and the same file mended, which
// gives none.
#include "VerificaLeiaute017.h"

#include <efd/layout010_013/Layout010.h>
#include <efd/layout010_013/Layout012.h>
#include <efd/layout010_013/Layout013.h>
#include <efd/layout014_017/Layout016.h>
#include <efd/layout014_017/Layout017.h>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Each case pairs a faulty set of lines with a mended one; arquivo() puts the same 0000 line
// before either, and the test runs both through verificaLeiaute() with the same field table. The
// message fragment is looked for in both results: it must match one message for the faulty lines
// and none for the mended ones.
struct CasoGuia {
    const char* nome;
    std::function<efd::LayoutDef()> layout;
    // Goes into 0000 as COD_VER, by which the guide's rules are chosen, while `layout` only
    // supplies the field table; the two have to be kept in step by hand.
    const char* versao;
    const char* inicio; // 0000's DT_INI
    QStringList linhas; // after 0000
    // Matched as a case-sensitive substring, so it must be specific enough to hit a single
    // message.
    const char* falta;  // part of the message of the fault
    QStringList emendadas;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// CasoGuia; without it a failing case is printed as raw bytes.
void PrintTo(const CasoGuia& c, std::ostream* os)
{
    *os << c.nome;
}

// Only the issuer indicator and the document model vary, as the C170 rules turn on them: "0" with
// "55" is an own NF-e, "1" with "55" a third party's, and "65" an NFC-e.
QString c100(const char* indEmit, const char* modelo)
{
    return QStringLiteral("|C100|1|%1|7|%2|00|1|10||01032022|01032022|10,00|0|0,00|0,00|10,00|9|0,00|0,00|0,00|"
                          "0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|")
        .arg(QLatin1String(indEmit), QLatin1String(modelo));
}

const QString kC170 = QStringLiteral("|C170|1|101||1,00000|UN|10,00|0,00|0|000|5101|||||||||0||||||||||||||||||||");

// Only the guide's messages, not those of block 9 or of undeclared codes of these partial files.
QStringList doGuia(const QStringList& erros, const char* falta)
{
    // The fragments hold accented letters, as in "emissão própria", so they are decoded as UTF-8
    // and not as Latin-1.
    return erros.filter(QString::fromUtf8(falta));
}

QStringList arquivo(const CasoGuia& c, const QStringList& linhas)
{
    QStringList a{QStringLiteral("|0000|%1|0|%2|31032022|Empresa|11222333000181||MS|283411392|5002704|||A|0|")
                      .arg(QLatin1String(c.versao), QLatin1String(c.inicio))};
    a << linhas;
    return a;
}

std::vector<CasoGuia> casos()
{
    // Three decimals, because version "010" falls under the block K rule that lasts up to "012";
    // the 2019 case writes its own K230 with six.
    const QString k230 = QStringLiteral("|K230|01032016|10032016|1|LIN022|60,000|");
    // A mended list should differ from its faulty one only in what the rule looks at. In the last
    // case LIN022 has a 0210 but the product made, HAM021, has none, so input SUI016 is reported;
    // with that 0210 removed, the same K230 and K235 are expected to pass.
    return {
        {"OwnNfeWithItems", efd::layout017, "017", "01032023", {c100("0", "55"), kC170},
         "C170 de NF-e de emissão própria sem C176, C177, C180, C181", {c100("1", "55"), kC170}},
        {"OwnNfeWithItemsIn2016", efd::layout010, "010", "01032016", {c100("0", "55"), kC170},
         "C170 de NF-e de emissão própria sem C176", {c100("0", "55")}},
        {"NfceWithItems", efd::layout016, "016", "01032022", {c100("0", "65"), kC170}, "C170 de NFC-e",
         {c100("0", "65")}},
        {"ThirdPartyDocumentAsExit", efd::layout016, "016", "01032022",
         {QStringLiteral("|C113|1|1|221301|04|1||1234|14032022||")}, "IND_OPER de documento de terceiros",
         {QStringLiteral("|C113|0|1|221301|04|1||1234|14032022||")}},
        {"BlockKWithSixDecimalsIn2018", efd::layout012, "012", "01032018",
         {QStringLiteral("|K250|10032018|LIN022|60,000000|")}, "QTD sem 3 decimais",
         {QStringLiteral("|K250|10032018|LIN022|60,000|")}},
        {"SubstituteIn2022", efd::layout016, "016", "01032022",
         {QStringLiteral("|K230|01032022|10032022|1|HAM021|400,000000|"),
          QStringLiteral("|K235|10032022|M4242|408,000000|TRI022|")},
         "COD_INS_SUBST a partir de 2022",
         {QStringLiteral("|K230|01032022|10032022|1|HAM021|400,000000|"),
          QStringLiteral("|K235|10032022|M4242|408,000000||")}},
        {"StandardConsumptionIn2022", efd::layout016, "016", "01032022",
         {QStringLiteral("|0200|HAM021|Hamburguer|||UN|04|16025000||16||12,00||"),
          QStringLiteral("|0210|M4242|1,020000|0,0000|")},
         "0210 a partir de 2022", {QStringLiteral("|0200|HAM021|Hamburguer|||UN|04|16025000||16||12,00||")}},
        {"InputOutsideTheStandardConsumption", efd::layout010, "010", "01032016",
         {QStringLiteral("|0200|LIN022|Linguica|||KG|04|16010000||16||12,00|"), k230,
          QStringLiteral("|K235|10032016|SUI016|55,000||")},
         "insumo fora do 0210 de LIN022",
         {QStringLiteral("|0200|LIN022|Linguica|||KG|04|16010000||16||12,00|"),
          QStringLiteral("|0210|SUI016|0,920000|0,0000|"), k230, QStringLiteral("|K235|10032016|SUI016|55,000||")}},
        {"InputWithoutStandardConsumptionIn2019", efd::layout013, "013", "01032019",
         {QStringLiteral("|0200|LIN022|Linguica|||KG|04|16010000||16||12,00||"),
          QStringLiteral("|0210|M1|1,000000|0,0000|"), QStringLiteral("|K230|01032019|10032019|1|HAM021|60,000000|"),
          QStringLiteral("|K235|10032019|SUI016|55,000000||")},
         "insumo fora do 0210 de HAM021",
         {QStringLiteral("|0200|LIN022|Linguica|||KG|04|16010000||16||12,00||"),
          QStringLiteral("|K230|01032019|10032019|1|HAM021|60,000000|"),
          QStringLiteral("|K235|10032019|SUI016|55,000000||")}},
    };
}

class RegrasDoGuia : public ::testing::TestWithParam<CasoGuia> {};

TEST_P(RegrasDoGuia, FaultIsReportedAndTheMendedFilePasses)
{
    const CasoGuia& c = GetParam();
    const efd::FieldTable tabela = c.layout().fields;
    const QStringList erros = doGuia(verificaLeiaute(arquivo(c, c.linhas), tabela), c.falta);
    // Stops here if the fault was missed or reported twice, since the mended file's silence would
    // then prove nothing.
    ASSERT_EQ(erros.size(), 1) << erros.join(u'\n').toStdString();
    EXPECT_TRUE(doGuia(verificaLeiaute(arquivo(c, c.emendadas), tabela), c.falta).isEmpty());
}

// The case name becomes the test name's suffix, so it must be unique and hold only letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Guia, RegrasDoGuia, ::testing::ValuesIn(casos()),
                         [](const ::testing::TestParamInfo<CasoGuia>& i) { return std::string(i.param.nome); });

} // namespace
