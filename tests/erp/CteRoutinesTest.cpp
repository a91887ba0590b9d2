// The CT-e access key built from a freight document: the key of a known
// document digit for digit, every check digit the key check accepts, and no
// key from a missing part.
#include "ErpHandle.h"

#include <statereg/FiscalIds.h>

#include <gtest/gtest.h>

namespace {

void empresas(ErpHandle& e)
{
    e.exec(QStringLiteral("INSERT INTO \"KORVA_FIS.EMPRESA\" (CODIGO_EMPRESA, RAZAO_SOCIAL, CGC, UF) VALUES "
                          "(1, 'Laticínios Pantanal Ltda', '11.222.333/0001-81', 'MS'), "
                          "(2, 'Sem CNPJ', NULL, 'MS'), (3, 'CNPJ curto', '1122233300018', 'MS')"));
}

QString chave(ErpHandle& e, const QString& argumentos)
{
    return e.text(QStringLiteral("SELECT KORVA_NFE.CHAVE_ACESSO_CTE(%1)").arg(argumentos));
}

TEST(ChaveAcessoCte, TheKeyOfAKnownDocument)
{
    ErpHandle e;
    empresas(e);
    // CT-e 3408 of series 2, issued in January 2023 in Mato Grosso do Sul.
    const std::string conhecida = "50230111222333000181570020000034081000034081";
    ASSERT_TRUE(statereg::ChaveAcessoValida(conhecida));
    EXPECT_EQ(chave(e, QStringLiteral("KORVA.CODIGO_UF_IBGE('MS'), '2023-01-21 10:30:00', 1, 57, '2', 3408, 3408"))
                  .toStdString(),
              conhecida);
    // The id's last eight digits make the numeric code.
    EXPECT_EQ(chave(e, QStringLiteral("50, '2023-01-21', 1, 57, '2', '3408', 7700003408")).toStdString(), conhecida);
}

// Against the key builder the writer's check trusts: every rest of the
// modulo, so every kind of check digit (0 for a rest of 0 or 1).
TEST(ChaveAcessoCte, EveryCheckDigitIsTheOneTheKeyCheckAccepts)
{
    ErpHandle e;
    empresas(e);
    QSet<QChar> digitos;
    for (int id = 1; id <= 60; ++id) {
        const QString k = chave(e, QStringLiteral("35, '2012-07-31', 1, 57, '1', %1, %2").arg(100 + id).arg(id));
        const std::string esperada
            = statereg::MontaChaveAcesso("SP", "1207", "11222333000181", 57, 1, 100 + id, 1, id);
        ASSERT_EQ(k.toStdString(), esperada) << id;
        EXPECT_TRUE(statereg::ChaveAcessoValida(esperada));
        digitos.insert(k.back());
    }
    EXPECT_EQ(digitos.size(), 10) << "the ids give every check digit";
}

TEST(ChaveAcessoCte, NoKeyWithoutItsParts)
{
    ErpHandle e;
    empresas(e);
    const char* const casos[] = {
        "NULL, '2012-07-31', 1, 57, '1', 5, 5",        // a state without IBGE code
        "50, NULL, 1, 57, '1', 5, 5",                 // no freight document
        "50, '2012-07-31', 1, 57, NULL, 5, 5",
        "50, '2012-07-31', 1, 57, '1', NULL, 5",
        "50, '2012-07-31', 1, 57, '1', 5, NULL",
        "50, '2012-07-31', 2, 57, '1', 5, 5",         // a company without CNPJ
        "50, '2012-07-31', 3, 57, '1', 5, 5",         // a CNPJ of 13 digits
        "50, '2012-07-31', 9, 57, '1', 5, 5",         // no such company
        "50, '2012-07-31', 1, 57, '1', 1234567890, 5", // a number past nine digits
        "50, '2012-07-31', 1, 57, '1000', 5, 5",      // a series past three digits
        "50, 'sem data', 1, 57, '1', 5, 5",
    };
    for (const char* c : casos)
        EXPECT_TRUE(e.value(QStringLiteral("SELECT KORVA_NFE.CHAVE_ACESSO_CTE(%1)").arg(QString::fromLatin1(c)))
                        .isNull())
            << c;
}

} // namespace
