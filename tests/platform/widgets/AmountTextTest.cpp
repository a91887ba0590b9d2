// The one parser of typed amounts, per language: grouped and ungrouped
// numbers read; the other language's separators, stray signs and junk are
// refused, never read another way; the refusal names the field in the
// user's language.
#include <widgets/AmountText.h>

#include <i18n/TranslationDispatcher.h>

#include <gtest/gtest.h>

#include <vector>

using widgets::AmountFormat;
using widgets::AmountRules;
using widgets::AmountText;
using Status = widgets::AmountText::Status;

namespace {

struct Caso {
    const char* texto;
    Status status;
    double valor = 0;
    AmountRules regras = {2, false};
};

struct Idioma {
    int idioma;
    const char* nome;
    std::vector<Caso> casos;
};

// Portuguese and Spanish write "1.250,50".
const std::vector<Caso> kVirgula = {
    {"1.250", Status::Ok, 1250},
    {"1.250,50", Status::Ok, 1250.5},
    {"1250,5", Status::Ok, 1250.5},
    {"1250", Status::Ok, 1250},
    {"0,05", Status::Ok, 0.05},
    {"  12,30 ", Status::Ok, 12.3},
    {"1.234.567,89", Status::Ok, 1234567.89},
    {"-3,5", Status::Ok, -3.5, {2, true}},
    {"-3,5", Status::Negative},
    {"-0", Status::Ok, 0},
    {"2500.75", Status::Invalid},
    {"1,250.50", Status::Invalid},
    {"1.25", Status::Invalid},
    {"12.50,00", Status::Invalid},
    {"1.2500", Status::Invalid},
    {".250", Status::Invalid},
    {"1,2,3", Status::Invalid},
    {"12,", Status::Invalid},
    {",5", Status::Invalid},
    {"1 250", Status::Invalid},
    {"R$ 10", Status::Invalid},
    {"+5", Status::Invalid},
    {"1e3", Status::Invalid},
    {"abc", Status::Invalid},
    {"-", Status::Invalid},
    {"1,255", Status::TooManyDecimals},
    {"12,5", Status::TooManyDecimals, 0, {0, false}},
    {"1.250", Status::Ok, 1250, {0, false}},
    {"", Status::Empty},
    {"   ", Status::Empty},
};

const std::vector<Caso> kPonto = {
    {"1,250.50", Status::Ok, 1250.5},
    {"1,250", Status::Ok, 1250},
    {"2500.75", Status::Ok, 2500.75},
    {"1250", Status::Ok, 1250},
    {"-3.5", Status::Ok, -3.5, {2, true}},
    {"-3.5", Status::Negative},
    {"1.250,50", Status::Invalid},
    {"1,25", Status::Invalid},
    {"2500,75", Status::Invalid},
    {"1.250", Status::TooManyDecimals},
    {"12.", Status::Invalid},
    {"$10", Status::Invalid},
    {"", Status::Empty},
};

class AmountTextPorIdioma : public ::testing::TestWithParam<Idioma> {};

TEST_P(AmountTextPorIdioma, LeNoFormatoDoIdioma)
{
    const AmountFormat formato = AmountFormat::of(GetParam().idioma);
    for (const Caso& c : GetParam().casos) {
        const AmountText::Parsed p = AmountText::parse(QString::fromUtf8(c.texto), formato, c.regras);
        EXPECT_EQ(int(p.status), int(c.status)) << GetParam().nome << " \"" << c.texto << '"';
        if (c.status == Status::Ok) {
            EXPECT_DOUBLE_EQ(p.value, c.valor) << GetParam().nome << " \"" << c.texto << '"';
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Idiomas, AmountTextPorIdioma,
    ::testing::Values(Idioma{TranslationDispatcher::Portuguese, "Portuguese", kVirgula},
        Idioma{TranslationDispatcher::Spanish, "Spanish", kVirgula},
        Idioma{TranslationDispatcher::English, "English", kPonto}),
    [](const ::testing::TestParamInfo<Idioma>& i) { return std::string(i.param.nome); });

TEST(AmountText, OFormatoEOIdiomaDoUsuario)
{
    EXPECT_EQ(AmountFormat::of(1).example(), QStringLiteral("1.250,50"));
    EXPECT_EQ(AmountFormat::of(2).example(), QStringLiteral("1.250,50"));
    EXPECT_EQ(AmountFormat::of(3).example(), QStringLiteral("1,250.50"));
    EXPECT_EQ(AmountText::localize(QStringLiteral("-1.234,50"), AmountFormat::of(3)), QStringLiteral("-1,234.50"));
    EXPECT_EQ(AmountText::localize(QStringLiteral("1.234,50"), AmountFormat::of(2)), QStringLiteral("1.234,50"));

    // The user's language is the dispatcher's; Portuguese without one.
    EXPECT_EQ(AmountText::parse(QStringLiteral("1.250"), {2, false}).value, 1250);
    {
        TranslationDispatcher d;
        d.setActiveLanguage(TranslationDispatcher::English);
        EXPECT_EQ(AmountText::parse(QStringLiteral("2,500.75"), {2, false}).value, 2500.75);
        EXPECT_EQ(int(AmountText::parse(QStringLiteral("2.500,75"), {2, false}).status), int(Status::Invalid));
        // The refusal speaks English.
        EXPECT_EQ(AmountText::refusal(Status::Invalid, QStringLiteral("Valor"), QStringLiteral("2.500,75"),
                      AmountFormat::current(), {2, false}),
            QStringLiteral("\"2.500,75\" is not a valid value for the field \"Valor\". Type the number in the "
                           "format 1,250.50."));
    }
    EXPECT_EQ(AmountText::parse(QStringLiteral("1.250"), {2, false}).value, 1250);
    EXPECT_EQ(AmountText::refusal(Status::Invalid, QStringLiteral("Caixa Início"), QStringLiteral(" 2500.75 "),
                  AmountFormat::current(), {2, false}),
        QStringLiteral("\"2500.75\" não é um valor válido para o campo \"Caixa Início\". Digite o número no "
                       "formato 1.250,50."));
    EXPECT_EQ(AmountText::refusal(Status::TooManyDecimals, QStringLiteral("No. Funcionários"),
                  QStringLiteral("2,5"), AmountFormat::current(), {0, false}),
        QStringLiteral("O campo \"No. Funcionários\" aceita apenas números inteiros (\"2,5\")."));
    EXPECT_TRUE(AmountText::refusal(Status::Empty, QStringLiteral("Valor"), {}, AmountFormat::current(), {})
                    .isEmpty());
}

} // namespace
