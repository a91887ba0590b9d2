// The ICMS base, value and rate of a book record: an exit's from its note's
// items, or from the note's totals when it has none; an entry's from its ICMS
// tax lines only (its IPI line adds nothing); nothing for an unknown record.
#include "ErpHandle.h"

#include <gtest/gtest.h>

namespace {

TEST(IcmsDoRegistro, ExitsFromTheirNotesAndEntriesFromTheirTaxLines)
{
    ErpHandle e;
    for (const char* sql : {
             R"SQL(INSERT INTO "KORVA_NFE.NOTA_FISCAL" (ID_NOTA_FISCAL, CODIGO_EMPRESA, TIPO_DOCUMENTO, BASE_CALCULO_ICMS, VALOR_ICMS)
  VALUES (1, 1, 1, 999, 99), (2, 1, 1, 400, 48), (3, 1, 1, NULL, NULL))SQL",
             R"SQL(INSERT INTO "KORVA_NFE.ITEM_NOTA" (ID_ITEM_NOTA, ID_NOTA_FISCAL, BASE_CALCULO_ICMS, ALIQUOTA_ICMS, VALOR_ICMS) VALUES
  (11, 1, 100, 12, 12), (12, 1, 50.5, 7, 3.54), (13, 1, 0, 25, 0))SQL",
             R"SQL(INSERT INTO "KORVA_MAT.NOTA_SAIDA" (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, ID_NOTA_FISCAL) VALUES
  (10, 1, 1), (20, 1, 2), (30, 1, 3))SQL",
             R"SQL(INSERT INTO "KORVA_MAT.NOTA_ENTRADA" (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, DATA_ENTRADA) VALUES
  (40, 1, '2011-03-10'), (50, 1, '2011-03-10'))SQL",
             R"SQL(INSERT INTO "KORVA_MAT.TRIBUTACAO_ENTRADA" (ID_TRIBUTACAO_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_TIPO_IMPOSTO,
  BASE_CALCULO, ALIQUOTA, IMPOSTO_CREDITADO) VALUES
  (1, 40, 1, 300, 12, 36), (2, 40, 1, 100, 17, 17), (3, 40, 2, 400, 10, 40))SQL"})
        e.exec(QString::fromUtf8(sql));
    struct Caso {
        const char* rotinas; // base, value and rate routines
        int registro;
        const char* esperado;
    };
    const Caso casos[] = {
        // Items: the sums; the greatest rate of an item with a base (not the 25% of the untaxed one).
        {"KORVA_FIS", 10, "150.5|15.54|12.0"},
        // No items: the note's totals, the rate their ratio.
        {"KORVA_FIS", 20, "400.0|48.0|12.0"},
        {"KORVA_FIS", 30, "0|0|0"},
        {"KORVA_FIS", 99, "||"},
        {"KORVA_MAT", 40, "400.0|53.0|17.0"},
        {"KORVA_MAT", 50, "0|0|0"},
        {"KORVA_MAT", 99, "||"},
    };
    for (const Caso& c : casos) {
        const QString p = QString::fromLatin1(c.rotinas) == u"KORVA_FIS" ? QStringLiteral("KORVA_FIS.")
                                                                         : QStringLiteral("KORVA_MAT.F_");
        const QString concatenado = QStringLiteral(
                                        "SELECT IFNULL(%1BASE_ICMS(%2), '') || '|' || "
                                        "IFNULL(%1VALOR_ICMS(%2), '') || '|' || IFNULL(%1ALIQUOTA_ICMS(%2), '')")
                                        .arg(p)
                                        .arg(c.registro);
        EXPECT_EQ(e.text(concatenado).toStdString(), c.esperado) << c.rotinas << " " << c.registro;
    }
    EXPECT_TRUE(e.value(QStringLiteral("SELECT KORVA_FIS.BASE_ICMS(NULL)")).isNull());
}

} // namespace
