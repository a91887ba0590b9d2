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
    const char* modelo;
    const char* serie; // as stored; nullptr: none
    const char* numero;
    const char* ser; // as written
};

TEST_F(BlocoC100Serie, ElectronicDocumentsWriteThreePositions)
{
    const Caso casos[] = {
        {"C100", "55", "1", "9101", "001"},
        {"C100", "55", "01", "9102", "001"},
        {"C100", "55", "001", "9103", "001"},
        {"C100", "55", "", "9104", "000"},
        {"C100", "55", nullptr, "9105", "000"},
        {"C100", "55", " 2 ", "9106", "002"},
        {"C100", "55", "0", "9107", "000"},
        {"C100", "55", "A1", "9108", "A1"}, // not the key's digits: as stored
        {"C100", "65", "1", "9109", "001"},
        {"C100", "01", "1", "9110", "1"},
        {"C100", "01", nullptr, "9111", ""},
        {"D100", "57", "1", "9201", "001"},
        {"D100", "57", "", "9202", "000"},
        {"D100", "57", nullptr, "9203", "000"},
        {"D100", "67", "12", "9204", "012"},
        {"D100", "57", "A1", "9205", "A1"},
        {"D100", "08", "1", "9206", "1"},
        {"D100", "08", nullptr, "9207", ""},
    };
    // One entry per case: C100 an NF-e of supplier 23 (MS), D100 a CT-e of carrier 20 (SP).
    QStringList valores;
    int id = 0;
    for (const Caso& c : casos) {
        ++id;
        const bool c100 = QLatin1String(c.reg) == QLatin1String("C100");
        const QString serie = c.serie ? QStringLiteral("'%1'").arg(QLatin1String(c.serie)) : QStringLiteral("NULL");
        valores << QStringLiteral("(1, %1, %2, 1, '%3', %4, '%5', '2023-01-09', '2023-01-10', '%6', %7, 1, 3000, 'UN', "
                                  "1, 10, 10, 10, '090', '%8', 0, 0, 0, '%9', 1, '00')")
                       .arg(QString::number(7200000 + id), QString::number(1900 + id), QString::fromLatin1(c.modelo),
                            serie, QString::fromLatin1(c.numero), QString::fromLatin1(c100 ? "MS" : "SP"),
                            QString::fromLatin1(c100 ? "23" : "20"), QString::fromLatin1(c100 ? "1101" : "2353"),
                            QString::fromLatin1(c.reg));
    }
    script(QStringLiteral(R"SQL(
INSERT INTO "KORVA_FIS.V_NOTA_ENTRADA_ICMS" (CODIGO_EMPRESA, ID_NOTA_FISCAL, SEQUENCIAL_NOTA, ID_ITEM_NOTA, MODELO,
  SERIE, NUMERO, DATA_EMISSAO, DATA_SAIDA_ENTRADA, UF, ID_ENTIDADE, EMITENTE, CODIGO_MATERIAL, UNIDADE_MEDIDA,
  QUANTIDADE, TOTAL_ITEM, VALOR_TOTAL, VALOR_CONTABIL, CST_ICMS, CFOP, BASE_CALCULO_ICMS, ALIQUOTA_ICMS, VALOR_ICMS,
  REGISTRO_EFD, GERAREGISTROITEM, COD_SIT) VALUES
)SQL") + valores.join(QStringLiteral(",\n")) + u';');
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
