// SER of C100 and D100 in every layout from "012" to "017": an NF-e's or
// NFC-e's (C100) and a CT-e's or CT-e OS's (D100) in three positions, as the
// access key holds it, "000" without a series; a series with other
// characters, and every other model's, as stored (its first 3 characters).
#include "Fixture017.h"

#include <efd/layout010_013/Layout012.h>
#include <efd/layout010_013/Layout013.h>
#include <efd/layout014_017/Layout014.h>
#include <efd/layout014_017/Layout015.h>
#include <efd/layout014_017/Layout016.h>

#include <support/QtPrinters.h>

namespace {

class BlocoC100Serie : public Fixture017 {};

struct Caso {
    const char* reg;
    const char* numero;
    const char* ser; // as written
};

TEST_F(BlocoC100Serie, ElectronicDocumentsWriteThreePositions)
{
    // Entries of a supplier, one per series; NULL is a document without one.
    script(QStringLiteral(R"SQL(
INSERT INTO "KORVA_FIS.V_NOTA_ENTRADA_ICMS" (CODIGO_EMPRESA, ID_NOTA_FISCAL, SEQUENCIAL_NOTA, ID_ITEM_NOTA, MODELO,
  SERIE, NUMERO, DATA_EMISSAO, DATA_SAIDA_ENTRADA, UF, ID_ENTIDADE, EMITENTE, CODIGO_MATERIAL, UNIDADE_MEDIDA,
  QUANTIDADE, TOTAL_ITEM, VALOR_TOTAL, VALOR_CONTABIL, CST_ICMS, CFOP, BASE_CALCULO_ICMS, ALIQUOTA_ICMS, VALOR_ICMS,
  REGISTRO_EFD, GERAREGISTROITEM, COD_SIT) VALUES
  (1, 7200001, 1901, 1, '55', '1',   '9101', '2023-01-09', '2023-01-10', 'MS', 23, 1, 3000, 'UN', 1, 10, 10, 10, '090', '1101', 0, 0, 0, 'C100', 1, '00'),
  (1, 7200002, 1902, 1, '55', '01',  '9102', '2023-01-09', '2023-01-10', 'MS', 23, 1, 3000, 'UN', 1, 10, 10, 10, '090', '1101', 0, 0, 0, 'C100', 1, '00'),
  (1, 7200003, 1903, 1, '55', '001', '9103', '2023-01-09', '2023-01-10', 'MS', 23, 1, 3000, 'UN', 1, 10, 10, 10, '090', '1101', 0, 0, 0, 'C100', 1, '00'),
  (1, 7200004, 1904, 1, '55', '',    '9104', '2023-01-09', '2023-01-10', 'MS', 23, 1, 3000, 'UN', 1, 10, 10, 10, '090', '1101', 0, 0, 0, 'C100', 1, '00'),
  (1, 7200005, 1905, 1, '55', NULL,  '9105', '2023-01-09', '2023-01-10', 'MS', 23, 1, 3000, 'UN', 1, 10, 10, 10, '090', '1101', 0, 0, 0, 'C100', 1, '00'),
  (1, 7200006, 1906, 1, '55', ' 2 ', '9106', '2023-01-09', '2023-01-10', 'MS', 23, 1, 3000, 'UN', 1, 10, 10, 10, '090', '1101', 0, 0, 0, 'C100', 1, '00'),
  (1, 7200007, 1907, 1, '55', '0',   '9107', '2023-01-09', '2023-01-10', 'MS', 23, 1, 3000, 'UN', 1, 10, 10, 10, '090', '1101', 0, 0, 0, 'C100', 1, '00'),
  (1, 7200008, 1908, 1, '55', 'A1',  '9108', '2023-01-09', '2023-01-10', 'MS', 23, 1, 3000, 'UN', 1, 10, 10, 10, '090', '1101', 0, 0, 0, 'C100', 1, '00'),
  (1, 7200009, 1909, 1, '65', '1',   '9109', '2023-01-09', '2023-01-10', 'MS', 23, 1, 3000, 'UN', 1, 10, 10, 10, '090', '1101', 0, 0, 0, 'C100', 1, '00'),
  (1, 7200010, 1910, 1, '01', '1',   '9110', '2023-01-09', '2023-01-10', 'MS', 23, 1, 3000, 'UN', 1, 10, 10, 10, '090', '1101', 0, 0, 0, 'C100', 1, '00'),
  (1, 7200011, 1911, 1, '01', NULL,  '9111', '2023-01-09', '2023-01-10', 'MS', 23, 1, 3000, 'UN', 1, 10, 10, 10, '090', '1101', 0, 0, 0, 'C100', 1, '00'),
  (1, 7200021, 2901, 1, '57', '1',   '9201', '2023-01-09', '2023-01-10', 'SP', 20, 1, 3000, 'UN', 1, 10, 10, 10, '090', '2353', 0, 0, 0, 'D100', 1, '00'),
  (1, 7200022, 2902, 1, '57', '',    '9202', '2023-01-09', '2023-01-10', 'SP', 20, 1, 3000, 'UN', 1, 10, 10, 10, '090', '2353', 0, 0, 0, 'D100', 1, '00'),
  (1, 7200023, 2903, 1, '57', NULL,  '9203', '2023-01-09', '2023-01-10', 'SP', 20, 1, 3000, 'UN', 1, 10, 10, 10, '090', '2353', 0, 0, 0, 'D100', 1, '00'),
  (1, 7200024, 2904, 1, '67', '12',  '9204', '2023-01-09', '2023-01-10', 'SP', 20, 1, 3000, 'UN', 1, 10, 10, 10, '090', '2353', 0, 0, 0, 'D100', 1, '00'),
  (1, 7200025, 2905, 1, '57', 'A1',  '9205', '2023-01-09', '2023-01-10', 'SP', 20, 1, 3000, 'UN', 1, 10, 10, 10, '090', '2353', 0, 0, 0, 'D100', 1, '00'),
  (1, 7200026, 2906, 1, '08', '1',   '9206', '2023-01-09', '2023-01-10', 'SP', 20, 1, 3000, 'UN', 1, 10, 10, 10, '090', '2353', 0, 0, 0, 'D100', 1, '00'),
  (1, 7200027, 2907, 1, '08', NULL,  '9207', '2023-01-09', '2023-01-10', 'SP', 20, 1, 3000, 'UN', 1, 10, 10, 10, '090', '2353', 0, 0, 0, 'D100', 1, '00');
)SQL"));
    const Caso casos[] = {
        {"C100", "9101", "001"}, {"C100", "9102", "001"}, {"C100", "9103", "001"}, {"C100", "9104", "000"},
        {"C100", "9105", "000"}, {"C100", "9106", "002"}, {"C100", "9107", "000"}, {"C100", "9108", "A1"},
        {"C100", "9109", "001"}, {"C100", "9110", "1"},   {"C100", "9111", ""},    {"D100", "9201", "001"},
        {"D100", "9202", "000"}, {"D100", "9203", "000"}, {"D100", "9204", "012"}, {"D100", "9205", "A1"},
        {"D100", "9206", "1"},   {"D100", "9207", ""},
    };
    for (const efd::LayoutDef& layout : {efd::layout017(), efd::layout016(), efd::layout015(), efd::layout014(),
                                         efd::layout013(), efd::layout012()}) {
        SCOPED_TRACE(layout.codVer.toStdString());
        const QStringList arquivo = exporta(layout, params(QStringLiteral("efd%1.txt").arg(layout.codVer)));
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.numero);
            // NUM_DOC: field 8 of C100, 9 of D100 (after SUB).
            const int numDoc = QLatin1String(c.reg) == QLatin1String("C100") ? 8 : 9;
            QStringList linhas;
            for (const QString& l : arquivo)
                if (l.section(u'|', 1, 1) == QLatin1String(c.reg)
                    && l.section(u'|', numDoc, numDoc) == QLatin1String(c.numero))
                    linhas << l;
            ASSERT_EQ(linhas.size(), 1) << arquivo.join(u'\n').toStdString();
            EXPECT_EQ(linhas.front().section(u'|', 7, 7), QString::fromLatin1(c.ser)) << linhas.front().toStdString();
        }
    }
}

} // namespace
