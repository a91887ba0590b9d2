// The field formatters: cents truncated on the decimal value, digits only
// in whole numbers, no cut and no sign inside the zeros, texts measured in
// Windows-1252 characters after NFC.
#include <declarations/common/ErroDeclaracao.h>
#include <declarations/common/Formatos.h>
#include <declarations/common/Texto1252.h>

#include <gtest/gtest.h>

#include <optional>

namespace {

using namespace decl;

struct Caso {
    const char* nome;
    QVariant valor;
    int largura;
    std::optional<QString> esperado; // none: raises
};

void PrintTo(const Caso& c, std::ostream* os)
{
    *os << c.nome;
}

class CentavosTest : public ::testing::TestWithParam<Caso> {};

TEST_P(CentavosTest, TruncatesTheDecimalValueAndRaisesOnNegativeOrWide)
{
    const Caso& c = GetParam();
    if (c.esperado) {
        EXPECT_EQ(formato::centavos(c.valor, c.largura), *c.esperado);
    } else {
        EXPECT_THROW(formato::centavos(c.valor, c.largura), ErroDeclaracao);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Valores, CentavosTest,
    ::testing::Values(Caso{"um_e_quinze", 1.15, 12, QStringLiteral("000000000115")},
                      Caso{"dois_675", 2.675, 6, QStringLiteral("000267")},
                      Caso{"um_005", 1.005, 6, QStringLiteral("000100")},
                      Caso{"soma_binaria", 0.1 + 0.2, 4, QStringLiteral("0030")},
                      Caso{"milhao_e_meio_centavo", 1e6 + 0.005, 12, QStringLiteral("000100000000")},
                      Caso{"nulo", QVariant(), 3, QStringLiteral("000")},
                      Caso{"inteiro", qint64(42), 5, QStringLiteral("04200")},
                      Caso{"texto_com_virgula", QStringLiteral("12,5"), 5, QStringLiteral("01250")},
                      Caso{"quase_zero_negativo", -0.004, 3, QStringLiteral("000")},
                      Caso{"cabe_exato", 9999999999.99, 12, QStringLiteral("999999999999")},
                      Caso{"largo_demais", 10000000000.00, 12, std::nullopt},
                      Caso{"onze_digitos", 1000000000.00, 11, std::nullopt},
                      Caso{"negativo", -1.0, 12, std::nullopt},
                      Caso{"texto_nao_numero", QStringLiteral("abc"), 12, std::nullopt}),
    [](const auto& caso) { return std::string(caso.param.nome); });

class InteiroTest : public ::testing::TestWithParam<Caso> {};

TEST_P(InteiroTest, AcceptsDigitsOnly)
{
    const Caso& c = GetParam();
    if (c.esperado) {
        EXPECT_EQ(formato::inteiro(c.valor, c.largura), *c.esperado);
    } else {
        EXPECT_THROW(formato::inteiro(c.valor, c.largura), ErroDeclaracao);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Valores, InteiroTest,
    ::testing::Values(Caso{"digitos", QStringLiteral("12345674"), 8, QStringLiteral("12345674")},
                      Caso{"zeros_a_esquerda", QStringLiteral("0765"), 8, QStringLiteral("00000765")},
                      Caso{"vazio", QStringLiteral(""), 4, QStringLiteral("0000")},
                      Caso{"nulo", QVariant(), 2, QStringLiteral("00")},
                      Caso{"numero", qint64(7), 3, QStringLiteral("007")},
                      Caso{"real_inteiro", 2023.0, 4, QStringLiteral("2023")},
                      Caso{"isento", QStringLiteral("ISENTO"), 8, std::nullopt},
                      Caso{"com_pontuacao", QStringLiteral("12.345-6"), 8, std::nullopt},
                      Caso{"real_fracionario", 3.5, 2, std::nullopt},
                      Caso{"negativo", qint64(-3), 2, std::nullopt},
                      Caso{"texto_negativo", QStringLiteral("-3"), 2, std::nullopt},
                      Caso{"largo_demais", QStringLiteral("123456789"), 8, std::nullopt}),
    [](const auto& caso) { return std::string(caso.param.nome); });

TEST(TextoTest, NormalisesBeforeMeasuringAndPadsOrCutsToTheWidth)
{
    // "José" with a combining accent is four characters, one byte each.
    EXPECT_EQ(formato::texto(QStringLiteral("Jose\u0301"), 6), QStringLiteral("José  "));
    EXPECT_EQ(formato::texto(QStringLiteral("Alimentos do Recôncavo"), 9), QStringLiteral("Alimentos"));
    EXPECT_EQ(formato::texto(QVariant(), 3), QStringLiteral("   "));
    // A character outside Windows-1252 is one "?"; a line break a blank.
    EXPECT_EQ(formato::texto(QStringLiteral("a\U0001F600b\nc"), 6), QStringLiteral("a?b c "));
    EXPECT_EQ(bytes1252(QStringLiteral("Jose\u0301")), 4);
}

TEST(MascaraTest, ZeroFillsToTheMaskAndRaisesOnOverflow)
{
    EXPECT_EQ(formato::mascara(2, QStringLiteral("00000")), QStringLiteral("00002"));
    EXPECT_THROW(formato::mascara(100000, QStringLiteral("00000")), ErroDeclaracao);
    EXPECT_THROW(formato::mascara(-1, QStringLiteral("0000")), ErroDeclaracao);
    EXPECT_THROW(formato::zeros(QStringLiteral("12a"), 4), ErroDeclaracao);
}

} // namespace
