// CNPJ, CPF and access-key check digits. The access key 5206...0161-5 is the worked example of the
// NF-e manual (weighted sum 644, remainder 6, digit 5).
#include <statereg/FiscalIds.h>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using namespace statereg;

TEST(FiscalIdsTest, CnpjAndCpfCheckDigits)
{
    struct IdCase {
        const char* number;
        bool cnpj;
        bool valid;
    };
    const IdCase cases[] = {
        { "11222333000181", true, true },
        { "11222333000182", true, false }, // second digit wrong
        { "11222333000191", true, false }, // first digit wrong
        { "00000000000000", true, false }, // all the same digit
        { "1122233300018", true, false }, // short
        { "11.222.333/0001-81", true, false }, // punctuation is not stripped
        { "52998224725", false, true },
        { "52998224715", false, false },
        { "11111111111", false, false },
        { "5299822472a", false, false },
    };
    for (const IdCase& c : cases)
        EXPECT_EQ(c.cnpj ? CnpjValido(c.number) : CpfValido(c.number), c.valid) << c.number;
}

TEST(FiscalIdsTest, AccessKeyDigitAndParts)
{
    const std::string key = "52060433009911002506550120000007800267301615";
    EXPECT_EQ(DigitoChaveAcesso(std::string_view(key).substr(0, 43)), '5');
    EXPECT_TRUE(ChaveAcessoValida(key));
    EXPECT_FALSE(ChaveAcessoValida("52060433009911002506550120000007800267301614"));
    EXPECT_FALSE(ChaveAcessoValida(key.substr(0, 41)));
    EXPECT_FALSE(ChaveAcessoValida(key.substr(0, 43) + "X"));

    const auto parts = LeChaveAcesso(key);
    ASSERT_TRUE(parts);
    EXPECT_EQ(parts->uf, "52");
    EXPECT_EQ(parts->anoMes, "0604");
    EXPECT_EQ(parts->emitente, "33009911002506");
    EXPECT_EQ(parts->modelo, "55");
    EXPECT_EQ(parts->serie, "012");
    EXPECT_EQ(parts->numero, "000000780");
    EXPECT_EQ(parts->tipoEmissao, "0");
    EXPECT_EQ(parts->codigo, "26730161");
    EXPECT_EQ(parts->digito, '5');
    EXPECT_THROW(DigitoChaveAcesso("123"), std::invalid_argument);
}

TEST(FiscalIdsTest, BuiltKeyReadsBackWithItsDigit)
{
    const std::string key = MontaChaveAcesso("MS", "2303", "11222333000181", 55, 1, 1001, 1, 12345678);
    EXPECT_EQ(key.size(), 44u);
    EXPECT_TRUE(ChaveAcessoValida(key));
    EXPECT_EQ(key.substr(0, 34), "5023031122233300018155001000001001");
    EXPECT_EQ(CodigoUfIbge("MS"), 50);
    EXPECT_EQ(CodigoUfIbge("XX"), 0);
    EXPECT_THROW(MontaChaveAcesso("XX", "2303", "1", 55, 1, 1, 1, 1), std::invalid_argument);
    EXPECT_THROW(MontaChaveAcesso("MS", "2303", "1", 55, 1, 1234567890, 1, 1), std::invalid_argument);
}

} // namespace
