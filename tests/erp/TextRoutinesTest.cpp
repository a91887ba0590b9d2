// The ERP's text functions, a table of inputs per function.
#include "ErpHandle.h"

#include <gtest/gtest.h>

namespace {

struct TextCase {
    const char* function;
    QVariant input;
    QVariant expected;
};

QVariant t(const char* s)
{
    return QVariant(QString::fromUtf8(s));
}

const TextCase kCases[] = {
    {"KORVA.TIRA_ACENTO", t("Ação Çedilha ÁÉÍÓÚ àèìòù ãõ âêô ü ñ"), t("Acao Cedilha AEIOU aeiou ao aeo u n")},
    {"KORVA.TIRA_ACENTO", t("sem acento 123 -/."), t("sem acento 123 -/.")},
    {"korva.sem_acento", t("Informação"), t("Informacao")},
    {"KORVA.TIRA_ACENTO", QVariant(), QVariant()},
    {"KORVA.RETIRA_ESPACOS", t("  Serra   Azul\tLtda\r\n "), t("Serra Azul Ltda")},
    {"KORVA.RETIRA_ESPACOS", t("1"), t("1")},
    {"KORVA.RETIRA_ESPACOS", t(""), t("")},
    {"KORVA.RETIRA_ESPACOS", QVariant(), QVariant()},
    {"KORVA.RETIRA_ESPACOS", t(" \v\f\t "), t("")},
    {"KORVA.RETIRA_ESPACOS", t("\n  São\u00a0 Gabriel  d'Oeste \t"), t("São Gabriel d'Oeste")},
    {"KORVA.RETIRA_ESPACOS", t("a|b\x01c"), t("a|b\x01c")},
    {"KORVA.RETIRA_ESPACOS", QVariant(12), t("12")},
    {"KORVA.RETIRA_ESPACOS", QVariant(2.5), t("2.5")},
    {"KORVA.SO_NUMERO", t("11.222.333/0001-81"), t("11222333000181")},
    {"KORVA.SO_NUMERO", t("(67) 3321-0000 ramal 2"), t("67332100002")},
    {"KORVA.SO_NUMERO", t("ISENTO"), t("")},
    {"KORVA.SO_NUMERO", QVariant(2104), t("2104")},
    {"KORVA.SO_NUMERO", QVariant(), QVariant()},
    {"KORVA.SO_NUMERO", t("nº 1.234-ª5"), t("12345")},
    {"KORVA.SO_NUMERO", QVariant(-2.5), t("25")},
    {"korva.formata_cnpj", t("11222333000181"), t("11.222.333/0001-81")},
    {"korva.formata_cnpj", t("11.222.333/0001-81"), t("11.222.333/0001-81")},
    {"korva.formata_cnpj", t("12345678909"), t("123.456.789-09")},
    {"korva.formata_cnpj", t("1234"), t("1234")},
    {"korva.formata_cnpj", QVariant(), QVariant()},
    {"KORVA_MAT.CNPJ", t("11.222.333/0001-81"), t("S")},
    {"KORVA_MAT.CNPJ", t("11222333000182"), t("N")},
    {"KORVA_MAT.CNPJ", t("11111111111111"), t("N")},
    {"KORVA_MAT.CNPJ", t("123.456.789-09"), t("N")},
    {"KORVA_MAT.CNPJ", QVariant(), QVariant()},
    {"KORVA.LIMPA_INSCRICAO", t("28.123.456-7"), t("281234567")},
    {"KORVA.LIMPA_INSCRICAO", t("  123/4567 "), t("1234567")},
    {"KORVA.LIMPA_INSCRICAO", t(" isento "), t(" ")},
    {"KORVA.LIMPA_INSCRICAO", t("Isento."), t("Isento")},
    {"KORVA.LIMPA_INSCRICAO", t("ISENTA"), t("ISENTA")},
    {"KORVA.LIMPA_INSCRICAO", t("ção 1.2"), t("ção 12")},
    {"KORVA.LIMPA_INSCRICAO", t(""), t("")},
    {"KORVA.LIMPA_INSCRICAO", t("\t1.2"), t("\t12")},
    {"KORVA.LIMPA_INSCRICAO", QVariant(2104), t("2104")},
    {"KORVA.LIMPA_INSCRICAO", QVariant(-2.5), t("25")},
    {"KORVA.LIMPA_INSCRICAO", QVariant(), t(" ")},
    {"KORVA.CODIGO_UF_IBGE", t("MS"), QVariant(50)},
    {"KORVA.CODIGO_UF_IBGE", t(" sp "), QVariant(35)},
    {"KORVA.CODIGO_UF_IBGE", t("EX"), QVariant()},
    {"KORVA.CODIGO_UF_IBGE", QVariant(), QVariant()},
};

TEST(ErpTextRoutines, Table)
{
    ErpHandle e;
    for (const TextCase& c : kCases) {
        const QVariant got = e.value(QStringLiteral("SELECT %1(:V) FROM DUAL").arg(QString::fromUtf8(c.function)),
                                     {{QStringLiteral("V"), c.input}});
        EXPECT_EQ(got.isNull(), c.expected.isNull()) << c.function << " " << c.input.toString().toStdString();
        EXPECT_EQ(got.toString(), c.expected.toString()) << c.function << " " << c.input.toString().toStdString();
    }
}

TEST(ErpTextRoutines, NvlAndPads)
{
    ErpHandle e;
    EXPECT_EQ(e.text(QStringLiteral("SELECT NVL(NULL, 'x') || NVL('y', 'x') || LPAD('7', 3, '0') || RPAD('ab', 4) || "
                                    "'|' || LPAD('abcdef', 3) FROM DUAL")),
              QStringLiteral("xy007ab  |abc"));
}

// The pads take plain ASCII on the bytes and anything else by characters;
// numbers pad as their text; a fill of several characters repeats.
TEST(ErpTextRoutines, PadsOfEveryKindOfText)
{
    ErpHandle e;
    const struct {
        const char* sql;
        const char* expected;
    } cases[] = {
        {"LPAD('ção', 5, '*')", "**ção"},    {"RPAD('ção', 2)", "çã"},
        {"LPAD('7', 4, 'ab')", "aba7"},      {"RPAD('7', 4, 'ñ')", "7ñññ"},
        {"LPAD(5, 3, '0')", "005"},          {"LPAD(2.5, 5, '0')", "002.5"},
        {"LPAD('abc', 3, '0')", "abc"},      {"LPAD('abc', 0, '0') IS NULL", "0"},
        {"LPAD(NULL, 3, '0') IS NULL", "1"}, {"KORVA.TIRA_ACENTO(12)", "12"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(e.text(QStringLiteral("SELECT ") + QString::fromUtf8(c.sql) + QStringLiteral(" FROM DUAL")),
                  QString::fromUtf8(c.expected))
            << c.sql;
}

// The one-call forms of the item lines' codes and texts against the
// expressions they replace, over the same inputs.
TEST(ErpTextRoutines, OneCallCodesAndTextsGiveWhatTheirExpressionsGive)
{
    ErpHandle e;
    const char* texts[] = {"NULL",       "''",        "'   '",        "'1'",   "' 1 '",   "'12'",
                           "'123'",      "'1234'",    "'0101'",       "'A B'", "' ção '", "'ã'",
                           "'ãçé5'",     "5102",      "5102.0",       "-7",    "'  x'",   "char(9) || '1'",
                           "' isEnto '", "'ISENTO.'", "'12.345-6/7'", "' - '"};
    for (const char* t : texts) {
        for (int width : {2, 3, 4}) {
            const QString sql =
                QStringLiteral(
                    "SELECT quote(KORVA.CODIGO_FIXO(%1, %2)) || char(1) || quote(LPAD(NULLIF(trim(%1), ''), %2, '0'))")
                    .arg(QString::fromUtf8(t))
                    .arg(width);
            const QStringList got = e.text(sql).split(QChar(1));
            ASSERT_EQ(got.size(), 2) << t;
            EXPECT_EQ(got[0], got[1]) << t << " width " << width;
        }
        const QString sql =
            QStringLiteral("SELECT quote(KORVA.APARA(%1)) = quote(NULLIF(trim(%1), ''))").arg(QString::fromUtf8(t));
        EXPECT_EQ(e.value(sql).toInt(), 1) << t;
        const QString inscricao =
            QStringLiteral(
                "SELECT quote(KORVA.LIMPA_INSCRICAO(%1)) = quote(CASE WHEN %1 IS NULL OR upper(trim(%1)) = 'ISENTO' THEN ' ' "
                "ELSE replace(replace(replace(trim(%1), '.', ''), '-', ''), '/', '') END)")
                .arg(QString::fromUtf8(t));
        EXPECT_EQ(e.value(inscricao).toInt(), 1) << t;
    }
}

} // namespace
