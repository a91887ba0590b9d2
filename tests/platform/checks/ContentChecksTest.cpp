// The content checks the EFD writer and the declarations share, each fault
// in its one wording: identifiers, access keys and their documents, dates of
// the period, CFOPs of a direction, signs.
#include <checks/ContentChecks.h>
#include <statereg/FiscalIds.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using checks::Direction;
using checks::Period;

// 50 2301 11222333000181 55 001 000004521 1 00000001, with its check digit.
const std::string kChave = "50230111222333000181550010000045211000000010";

// A CF-e of March 2023: SAT 900012345, coupon 004521, code 123456.
std::string chaveCfe()
{
    const std::string first43 = std::string("502303") + "11222333000181" + "59" + "900012345" + "004521" + "123456";
    return first43 + statereg::DigitoChaveAcesso(first43);
}

struct Case {
    const char* name;
    std::function<QString()> check;
    const char* fault; // "" when the value passes
};

class ContentCheck : public ::testing::TestWithParam<Case> {};

TEST_P(ContentCheck, GivesTheFaultInItsWording)
{
    EXPECT_EQ(GetParam().check(), QString::fromUtf8(GetParam().fault));
}

const QDate kJan1(2023, 1, 1);
const QDate kJan31(2023, 1, 31);

INSTANTIATE_TEST_SUITE_P(
    Cases, ContentCheck,
    ::testing::Values(
        Case{"Cnpj", [] { return checks::cnpj("11222333000181"); }, ""},
        Case{"CnpjWrongDigit", [] { return checks::cnpj("11222333000182"); }, "CNPJ com dígitos verificadores inválidos"},
        Case{"CnpjOneDigitRepeated", [] { return checks::cnpj("11111111111111"); },
             "CNPJ com dígitos verificadores inválidos"},
        Case{"CnpjShort", [] { return checks::cnpj("1122233300018"); }, "CNPJ sem 14 dígitos"},
        Case{"Cpf", [] { return checks::cpf("52998224725"); }, ""},
        Case{"CpfWrongDigit", [] { return checks::cpf("52998224724"); }, "CPF com dígitos verificadores inválidos"},
        Case{"CpfNotDigits", [] { return checks::cpf("5299822472a"); }, "CPF sem 11 dígitos"},
        Case{"CnpjOrCpfACpf", [] { return checks::cnpjOrCpf("52998224725"); }, ""},
        Case{"CnpjOrCpfACnpj", [] { return checks::cnpjOrCpf("11222333000182"); },
             "CNPJ com dígitos verificadores inválidos"},
        Case{"CpfIn14Digits", [] { return checks::cnpjOrCpf("00052998224725"); }, ""},
        Case{"WrongCpfIn14Digits", [] { return checks::cnpjOrCpf("00052998224726"); },
             "CPF com dígitos verificadores inválidos"},
        Case{"CnpjOrCpfShort", [] { return checks::cnpjOrCpf("1234567"); }, "CNPJ ou CPF sem 14 ou 11 dígitos"},
        Case{"Key", [] { return checks::accessKey(kChave); }, ""},
        Case{"KeyWrongDigit", [] { return checks::accessKey("50230111222333000181550010000045211000000019"); },
             "chave de acesso com dígito verificador inválido"},
        Case{"KeyShort", [] { return checks::accessKey("5023011122233300018155001000004521100000001"); },
             "chave de acesso sem 44 dígitos"},
        Case{"KeyNotDigits", [] { return checks::accessKey("5023011122233300018155001000004521100000001x"); },
             "chave de acesso sem 44 dígitos"},
        Case{"DateFirstDay", [] { return checks::date(kJan1, kJan1, kJan31); }, ""},
        Case{"DateLastDay", [] { return checks::date(kJan31, kJan1, kJan31); }, ""},
        Case{"DateBefore", [] { return checks::date(QDate(2022, 12, 31), kJan1, kJan31); },
             "data fora do período de 01/01/2023 a 31/01/2023"},
        Case{"DateAfter", [] { return checks::date(QDate(2023, 2, 1), kJan1, kJan31); },
             "data fora do período de 01/01/2023 a 31/01/2023"},
        Case{"DateBeforeNotAfter", [] { return checks::date(QDate(2022, 12, 31), kJan1, kJan31, Period::NotAfter); },
             ""},
        Case{"DateAfterNotAfter", [] { return checks::date(QDate(2023, 2, 1), kJan1, kJan31, Period::NotAfter); },
             "data fora do período de 01/01/2023 a 31/01/2023"},
        Case{"DateNone", [] { return checks::date(QDate(2023, 2, 30), kJan1, kJan31); }, "data inválida"},
        Case{"CfopEntry", [] { return checks::cfop("1102", Direction::Entry); }, ""},
        Case{"CfopExitInAnEntry", [] { return checks::cfop("5102", Direction::Entry); },
             "CFOP de saída num documento de entrada"},
        Case{"CfopEntryInAnExit", [] { return checks::cfop("2102", Direction::Exit); },
             "CFOP de entrada num documento de saída"},
        Case{"CfopAnyDirection", [] { return checks::cfop("6101"); }, ""},
        Case{"CfopShort", [] { return checks::cfop("0"); }, "CFOP sem 4 dígitos"},
        Case{"CfopFour", [] { return checks::cfop("4101"); }, "CFOP inválido"},
        Case{"CfopZeros", [] { return checks::cfop("0000", Direction::Exit); }, "CFOP inválido"},
        Case{"CfopEight", [] { return checks::cfop("8101"); }, "CFOP inválido"},
        Case{"Negative", [] { return checks::sign("-0,01"); }, "número negativo num campo sem sinal"},
        Case{"NegativeFromTheDatabase", [] { return checks::sign("-0.01"); }, "número negativo num campo sem sinal"},
        Case{"Positive", [] { return checks::sign("0,01"); }, ""}),
    [](const ::testing::TestParamInfo<Case>& i) { return std::string(i.param.name); });

struct KeyCase {
    const char* name;
    checks::KeyDocument document;
    QStringList faults;
};

class KeyAgainstDocument : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyAgainstDocument, NamesEachPartThatDiffers)
{
    EXPECT_EQ(checks::keyAgainstDocument(kChave, GetParam().document), GetParam().faults);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KeyAgainstDocument,
    ::testing::Values(
        KeyCase{"Agrees",
                {.model = "55", .series = "1", .number = "4521", .issuer = "11222333000181", .uf = 50},
                {}},
        KeyCase{"NothingToCompare", {}, {}},
        KeyCase{"OtherModel", {.model = "65"}, {QStringLiteral("chave de acesso de outro modelo")}},
        KeyCase{"OtherSeries", {.series = "2"}, {QStringLiteral("chave de acesso de outra série")}},
        KeyCase{"EmptySeriesIsZero", {.series = ""}, {QStringLiteral("chave de acesso de outra série")}},
        KeyCase{"OtherNumber", {.number = "004522"}, {QStringLiteral("chave de acesso de outro número")}},
        KeyCase{"OtherIssuer", {.issuer = "11222333000262"}, {QStringLiteral("chave de acesso de outro emitente")}},
        KeyCase{"ABranchOfTheCompany", {.issuer = "11222333000262", .issuerRoot = true}, {}},
        KeyCase{"OtherState", {.uf = 35}, {QStringLiteral("chave de acesso de outra UF")}},
        KeyCase{"EveryPartInOrder",
                {.model = "57", .series = "3", .number = "9", .issuer = "33444555000181", .uf = 35},
                {QStringLiteral("chave de acesso de outro modelo"), QStringLiteral("chave de acesso de outra série"),
                 QStringLiteral("chave de acesso de outro número"), QStringLiteral("chave de acesso de outro emitente"),
                 QStringLiteral("chave de acesso de outra UF")}}),
    [](const ::testing::TestParamInfo<KeyCase>& i) { return std::string(i.param.name); });

// A CF-e's key holds the SAT's serial number and the coupon's number where
// the other models hold series and number.
TEST(KeyAgainstDocument, ACfeIsComparedWithItsSatAndCoupon)
{
    const std::string cfe = chaveCfe();
    ASSERT_EQ(checks::accessKey(cfe), QString());
    EXPECT_EQ(checks::keyAgainstDocument(cfe, {.model = "59", .series = "1", .number = "1", .satSerial = "900012345",
                                               .couponNumber = "4521"}),
              QStringList());
    EXPECT_EQ(checks::keyAgainstDocument(cfe, {.satSerial = "900012346", .couponNumber = "4522"}),
              (QStringList{QStringLiteral("chave de acesso de outro equipamento SAT"),
                           QStringLiteral("chave de acesso de outro número")}));
}

} // namespace
