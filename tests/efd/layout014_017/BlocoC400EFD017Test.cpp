// The fiscal-printer family of block C (C400 to C490) in the whole export:
// equipment, Z reductions, the documents each reduction takes, their items
// and summaries, block 9, and what bad input still writes.
#include "Fixture017.h"

#include <support/QtPrinters.h>

#include <QHash>

namespace {

// The registers whose lines this test checks against the field table.
const QStringList kRegistros = {
    QStringLiteral("C400"), QStringLiteral("C405"), QStringLiteral("C410"), QStringLiteral("C420"),
    QStringLiteral("C460"), QStringLiteral("C470"), QStringLiteral("C490")};

// Each line opens with a bar, so section 0 is the empty text before it and section 1 the register:
// "|C400|2D|..." gives "C400". A line without bars gives an empty string.
QString reg(const QString& line)
{
    return line.section(u'|', 1, 1);
}

// Two equipments: PDV 1 (series ECF1, no model record: "2D") and PDV 2
// (series ECF2, model record "2E").
const char* const kEquipamentos = R"SQL(
-- Block C holds only this family: the fixture's notes routed to C100 go.
DELETE FROM "KORVA_FIS.V_NOTA_ENTRADA_ICMS" WHERE REGISTRO_EFD = 'C100';
DELETE FROM "KORVA_FIS.V_NOTA_SAIDA_ICMS" WHERE REGISTRO_EFD = 'C100';
INSERT INTO "KORVA_FIS.MODELO_DOCUMENTO_EFD" (ID_MODELO_DOCUMENTO_EFD, CODIGO, DESCRICAO) VALUES
  (1, '2E', 'Bilhete de passagem ECF');
UPDATE "KORVA_FIN.PDV" SET CODIGO_PDV = '001', MODELO = 'MP-4200 TH FI', NUMERO_SERIE = 'BE091010100011223344556'
 WHERE SEQUENCIAL_PDV = 1;
INSERT INTO "KORVA_FIN.PDV" (SEQUENCIAL_PDV, CODIGO_EMPRESA, SERIE_NOTA, CODIGO_PDV, MODELO, NUMERO_SERIE,
  ID_MODELO_DOCUMENTO_EFD) VALUES (2, 2, 'ECF2', '0002', 'Epson TM-T900F Fiscal Printer', 'EP123', 1);
)SQL";

// Adds the two equipments to the fixture's database and keeps the file of the last blocoC() call
// in arquivo. declarado() and the searches in blocks 0 and 9 read that member, so a test has to
// call blocoC() first; until then the file is empty.
class BlocoC400EFD017Test : public Fixture017 {
protected:
    void SetUp() override
    {
        // The base SetUp must come first: the script deletes notes that the fixture put in and
        // updates the row of PDV 1, which it does not insert itself.
        Fixture017::SetUp();
        // With the C100 notes gone a test can compare block C whole. The long texts of the script
        // meet the field limits: the serial number of 23 characters comes out with 21, the model
        // of PDV 2 with 20, and code "0002" as its first three, "000".
        script(QString::fromUtf8(kEquipamentos));
    }

    // Runs the export; returns the lines of block C and keeps the file.
    QStringList blocoC()
    {
        // Stored before block C is cut out, so that a later look at block 0 or 9 sees the same
        // export as the returned lines.
        arquivo = exporta();
        return doBloco(arquivo, u'C');
    }

    // Hides the two-argument version of the base class and looks the register up in the stored
    // file.
    int declarado(const QString& r) const { return Fixture017::declarado(arquivo, r); }

    QStringList arquivo;
};

// A month of both equipments: PDV 1 takes two reductions on 10/01 (COO 100
// and 300) and one without documents on 11/01; PDV 2 one on 12/01.
// Numbers 9 and 1000 only land right when compared as numbers with the COOs.
TEST_F(BlocoC400EFD017Test, WholeFamilyOfTheMonth)
{
    // Companies 1 and 2 are exported together: coupon 99 of company 2 stands under a reduction of
    // company 1. Reduction 31 and note 4005 belong to company 3 and must leave no trace. Note 4007
    // is dated 10/01, a day without a reduction of PDV 2, so it appears nowhere either.
    script(QStringLiteral(R"SQL(
INSERT INTO "KORVA_FIS.REDUCAO_Z" (ID_REDUCAO_Z, CODIGO_EMPRESA, SEQUENCIAL_PDV, DATA_REDUCAO, CRO, CRZ, NUMERO_COO,
  GRANDE_TOTAL, VENDA_BRUTA) VALUES
  (11, 1, 1, '2023-01-10', 1, 41, 100, 150000.456, 500.999),
  (12, 1, 1, '2023-01-10', 1, 42, 300, 150400, 400),
  (13, 1, 1, '2023-01-11', 1, 43, 301, 150500, 0),
  (21, 2, 2, '2023-01-12', 2, 7, 50, 990, 4),
  (31, 3, 1, '2023-01-13', 1, 44, 302, 1, 1);
INSERT INTO "KORVA_FIS.TIPO_TOTALIZADOR_ECF" (ID_TIPO_TOTALIZADOR_ECF, CODIGO, DESCRICAO, POSSUI_CARGA_TRIBUTARIA) VALUES
  (1, '01T1700', 'ICMS 17%', 1), (2, 'F1', 'Substituição tributária', 0), (3, 'Can-T', 'Cancelamento de ICMS', NULL);
INSERT INTO "KORVA_FIS.REDUCAO_Z_ITEM" (ID_REDUCAO_Z_ITEM, ID_REDUCAO_Z, ID_TIPO_TOTALIZADOR_ECF, VALOR_ACUMULADO) VALUES
  (1, 11, 2, 20), (2, 11, 1, 80.129), (3, 11, 2, 5.5), (4, 12, 3, 3);
-- Notes 4007 and 4006 name PDV 2 on their exit note: 4007 keeps out of PDV 1's
-- reductions although its series is ECF1; 4006 reaches PDV 2 with another series.
INSERT INTO "KORVA_MAT.NOTA_SAIDA" (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, ID_NOTA_FISCAL, SEQUENCIAL_PDV) VALUES
  (4007, 1, 9400007, 2), (4006, 1, 9400006, 2), (4001, 1, 9400001, NULL);
INSERT INTO "KORVA_FIS.V_NOTA_SAIDA_ICMS" (CODIGO_EMPRESA, ID_NOTA_FISCAL, SEQUENCIAL_NOTA, ID_ITEM_NOTA, MODELO, SERIE,
  NUMERO, COD_SIT, DATA_EMISSAO, REGISTRO_EFD, GERAREGISTROITEM, CODIGO_PRODUTO, CODIGO_MATERIAL, UNIDADE_MEDIDA,
  QUANTIDADE, VALOR_CONTABIL, TOTAL_ITEM, CST_ICMS, CFOP, ALIQUOTA_ICMS, BASE_CALCULO_ICMS, VALOR_ICMS, VALOR_PIS,
  VALOR_COFINS, VALOR_TOTAL) VALUES
  (1, 9400001, 4001, 1, '2D', 'ECF1', '9', '00', '2023-01-10 09:15:00', 'C400', 1, '101', 1000, 'UN',
   2, 20.005, 20.005, '000', '5102', 17, 20, 3.4, 0.339, 1.566, 30.5),
  (1, 9400001, 4001, 2, '2D', 'ECF1', '9', '00', '2023-01-10 09:15:00', 'C400', 1, NULL, 2000, NULL,
   1.2345, 10.495, 10.495, '60', '5405', NULL, 0, 0, 0.161, 0.744, 30.5),
  (2, 9400002, 4002, 1, '2D', 'ECF1', '99', '00', '2023-01-10 10:00:00', 'C400', 1, '101', 1000, 'UN',
   1, 5, 5, '000', '5102', 17, 5, 0.85, 0.08, 0.38, 5),
  (1, 9400003, 4003, 1, '2D', 'ECF1', '150', '00', '2023-01-10 15:00:00', 'C400', 1, '101', 1000, 'UN',
   3, 12, 12, '000', '5102', 17, 12, 2.04, 0.19, 0.91, 12),
  (1, 9400004, 4004, 1, '2D', 'ECF1', '1000', '00', '2023-01-10 17:00:00', 'C400', 1, '101', 1000, 'UN',
   2, 8, 8, '000', '5102', 17, 8, 1.36, 0.13, 0.60, 8),
  (3, 9400005, 4005, 1, '2D', 'ECF1', '120', '00', '2023-01-10 11:00:00', 'C400', 1, '101', 1000, 'UN',
   1, 99, 99, '000', '5102', 17, 99, 16.83, 1, 1, 99),
  (1, 9400007, 4007, 1, '2D', 'ECF1', '130', '00', '2023-01-10 12:00:00', 'C400', 1, '101', 1000, 'UN',
   1, 77, 77, '000', '5102', 17, 77, 13.09, 1, 1, 77),
  (1, 9400006, 4006, 1, '2D', 'X1', '11', '00', '2023-01-12 08:00:00', 'C400', 1, '101', 1000, 'UN',
   1, 4, 4, '060', '5405', 0, 0, 0, NULL, NULL, 4),
  (1, 9400008, 4008, 1, '2D', 'ECF2', '9', '02', '2023-01-12 09:00:00', 'C400', 1, '101', 1000, 'UN',
   1, 6, 6, '060', '5405', 0, 0, 0, 0.1, 0.5, 6),
  (1, 9400009, 4009, 1, '2D', 'ECF2', '10', '04', '2023-01-12 09:30:00', 'C400', 1, '101', 1000, 'UN',
   1, 6, 6, '060', '5405', 0, 0, 0, 0.1, 0.5, 6);
)SQL"));
    // Reduction, totalizer and tax amounts and quantities are truncated (500.999 gives 500,99;
    // 1.2345 gives 1,234), while item totals and the C490 sums are rounded (20.005 gives 20,01;
    // 20.005 + 5 gives 25,01). C410 agrees with the raw sum, 0.339 + 0.161 + 0.08 = 0,58, but the
    // C460 of coupon 9 with its truncated items, 0,33 + 0,16 = 0,49.
    const QStringList esperado = {
        QStringLiteral("|C001|0|"),
        QStringLiteral("|C400|2D|MP-4200 TH FI|BE0910101000112233445|001|"),
        QStringLiteral("|C405|10012023|1|41|100|150000,45|500,99|"),
        QStringLiteral("|C410|0,58|2,69|"),
        QStringLiteral("|C420|01T1700|80,12|1|1 - ICMS 17%|"),
        QStringLiteral("|C420|F1|25,50|||"),
        QStringLiteral("|C460|2D|00|9|10012023|30,50|0,49|2,30|||"),
        QStringLiteral("|C470|101|2,000|0,000|UN|20,01|000|5102|17,00|0,33|1,56|"),
        QStringLiteral("|C470|M2000|1,234|0,000|UN|10,50|060|5405|0,00|0,16|0,74|"),
        QStringLiteral("|C460|2D|00|99|10012023|5,00|0,08|0,38|||"),
        QStringLiteral("|C470|101|1,000|0,000|UN|5,00|000|5102|17,00|0,08|0,38|"),
        QStringLiteral("|C490|000|5102|17,00|25,01|25,00|4,25||"),
        QStringLiteral("|C490|060|5405|0,00|10,50|0,00|0,00||"),
        QStringLiteral("|C405|10012023|1|42|300|150400,00|400,00|"),
        QStringLiteral("|C410|0,32|1,51|"),
        QStringLiteral("|C420|Can-T|3,00|||"),
        QStringLiteral("|C460|2D|00|150|10012023|12,00|0,19|0,91|||"),
        QStringLiteral("|C470|101|3,000|0,000|UN|12,00|000|5102|17,00|0,19|0,91|"),
        QStringLiteral("|C460|2D|00|1000|10012023|8,00|0,13|0,60|||"),
        QStringLiteral("|C470|101|2,000|0,000|UN|8,00|000|5102|17,00|0,13|0,60|"),
        QStringLiteral("|C490|000|5102|17,00|20,00|20,00|3,40||"),
        // A reduction without documents still gets its C410, empty.
        QStringLiteral("|C405|11012023|1|43|301|150500,00|0,00|"),
        QStringLiteral("|C410|||"),
        QStringLiteral("|C400|2E|Epson TM-T900F Fisca|EP123|000|"),
        QStringLiteral("|C405|12012023|2|7|50|990,00|4,00|"),
        QStringLiteral("|C410|0,00|0,00|"),
        // The cancelled coupon keeps model, situation and number; the denied one is left out.
        QStringLiteral("|C460|2D|02|9|||||||"),
        QStringLiteral("|C460|2D|00|11|12012023|4,00|0,00|0,00|||"),
        QStringLiteral("|C470|101|1,000|0,000|UN|4,00|060|5405|0,00|0,00|0,00|"),
        QStringLiteral("|C490|060|5405|0,00|4,00|0,00|0,00||"),
        QStringLiteral("|C990|31|"),
    };
    // Comparing whole lists fixes the order too: totalizers by code (01T1700 before F1, although
    // an F1 row was inserted first) and documents by number. The two F1 rows add up to one line,
    // 20 + 5.5 = 25,50. The call also fills arquivo, which the counts below need.
    EXPECT_EQ(blocoC(), esperado);

    // These seven registers make 29 lines; with C001 and C990 that is the 31 which C990 declares.
    const struct {
        const char* reg;
        int linhas;
    } contagens[] = {{"C400", 2}, {"C405", 4}, {"C410", 4}, {"C420", 3}, {"C460", 6}, {"C470", 6}, {"C490", 4}};
    for (const auto& c : contagens)
        EXPECT_EQ(declarado(QString::fromLatin1(c.reg)), c.linhas) << c.reg;
}

// The documents each reduction of one day takes, by the numbers against the
// COOs of that day's reductions of the equipment.
struct Divisao {
    // Also becomes the test's name, so it must be unique in the suite and hold nothing but
    // letters, digits and underscores.
    const char* nome;
    QList<int> coos;            // the day's reductions of PDV 1
    QList<int> numeros;         // the day's documents of series ECF1
    // One text per reduction in the order of the C405 lines, each number with a blank before it,
    // as in "100: 9 99".
    QStringList porReducao;     // "COO: numbers of its C460 lines"
};

// googletest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of Divisao. Without it a failing case would be shown as raw bytes.
void PrintTo(const Divisao& d, std::ostream* os)
{
    *os << d.nome;
}

// WithParamInterface adds the parameter alone; TestWithParam would bring a second ::testing::Test
// base beside the fixture's.
class DivisaoPorReducao : public BlocoC400EFD017Test, public ::testing::WithParamInterface<Divisao> {};

TEST_P(DivisaoPorReducao, DocumentsFollowTheirReduction)
{
    const Divisao& caso = GetParam();
    int id = 0;
    for (int coo : caso.coos) {
        ++id;
        // :ID stands twice, as key and as CRZ. With the COOs 300 and 100 inserted in this order,
        // COO 300 gets the lower id and CRZ, so finding 100 first in the result shows that the COO
        // gives the order.
        kdb::Query q(db(), QStringLiteral("INSERT INTO KORVA_FIS.REDUCAO_Z (ID_REDUCAO_Z, CODIGO_EMPRESA, SEQUENCIAL_PDV, "
                                          "DATA_REDUCAO, CRZ, NUMERO_COO) VALUES (:ID, 1, 1, '2023-01-10', :ID, :COO)"));
        q.setParam(QStringLiteral("ID"), id);
        q.setParam(QStringLiteral("COO"), coo);
        q.execSql();
    }
    int nota = 9410000;
    for (int numero : caso.numeros) {
        ++nota;
        kdb::Query q(db(), QStringLiteral("INSERT INTO KORVA_FIS.V_NOTA_SAIDA_ICMS (CODIGO_EMPRESA, ID_NOTA_FISCAL, "
                                          "SEQUENCIAL_NOTA, MODELO, SERIE, NUMERO, COD_SIT, DATA_EMISSAO, REGISTRO_EFD, "
                                          "GERAREGISTROITEM, VALOR_TOTAL) VALUES (1, :NOTA, :NOTA, '2D', 'ECF1', :NUMERO, "
                                          "'00', '2023-01-10 12:00:00', 'C400', 0, 1)"));
        q.setParam(QStringLiteral("NOTA"), nota);
        // Bound as text, the form in which 1000 would compare below 150 and 99 above 300. The
        // expected splits come out only if the export compares numbers.
        q.setParam(QStringLiteral("NUMERO"), QString::number(numero));
        q.execSql();
    }
    QStringList got;
    for (const QString& l : blocoC()) {
        // A C405 opens an entry with its COO (field 5), and each C460 adds its number (field 4) to
        // the entry opened last. last() needs an entry, so a C405 has to precede the first C460.
        if (reg(l) == QStringLiteral("C405"))
            got << l.section(u'|', 5, 5) + u':';
        else if (reg(l) == QStringLiteral("C460"))
            got.last() += u' ' + l.section(u'|', 4, 4);
    }
    EXPECT_EQ(got, caso.porReducao);
}

// With three reductions 150 lies above COO 100 and not above 200, so the second takes it. A number
// beyond the last COO still goes to the last reduction: 350 to 300, and 150 to 100 where there is
// just one.
INSTANTIATE_TEST_SUITE_P(
    Reducoes, DivisaoPorReducao,
    ::testing::Values(
        Divisao{"UmaReducaoLevaTodoODia", {100}, {5, 150}, {QStringLiteral("100: 5 150")}},
        Divisao{"DuasReducoesDividemPeloCoo", {100, 300}, {9, 99, 150, 1000},
                {QStringLiteral("100: 9 99"), QStringLiteral("300: 150 1000")}},
        Divisao{"DuasReducoesEmOrdemInversaDeCadastro", {300, 100}, {150, 9},
                {QStringLiteral("100: 9"), QStringLiteral("300: 150")}},
        // A middle reduction takes only the numbers after the one before it.
        Divisao{"TresReducoesNaoRepetemDocumentos", {100, 200, 300}, {50, 150, 250, 350},
                {QStringLiteral("100: 50"), QStringLiteral("200: 150"), QStringLiteral("300: 250 350")}}),
    [](const ::testing::TestParamInfo<Divisao>& i) { return std::string(i.param.nome); });

// Without any fiscal-printer document the family writes nothing, and key 2
// still holds each register with 0 (block 9 leaves them out).
TEST_F(BlocoC400EFD017Test, EmptyMonthStoresZeroCounts)
{
    // In the month test a reduction without documents is written, beside others of PDV 1 that have
    // some. Here no document exists at all, and the same kind of row gives no line.
    script(QStringLiteral(R"SQL(
INSERT INTO "KORVA_FIS.REDUCAO_Z" (ID_REDUCAO_Z, CODIGO_EMPRESA, SEQUENCIAL_PDV, DATA_REDUCAO, CRZ, NUMERO_COO)
VALUES (1, 1, 1, '2023-01-10', 1, 10);
)SQL"));
    // Indicator 1 in C001 marks a block without data; C990 counts the opener and itself, hence 2.
    EXPECT_EQ(blocoC(), (QStringList{QStringLiteral("|C001|1|"), QStringLiteral("|C990|2|")}));
    // An entry is "register|count", so the text "C400|0" tells a stored zero from a missing
    // register, which the 0 taken from block 9 cannot.
    const QStringList chave2 = scratch(efd::ChaveContagem);
    for (const QString& r : {QStringLiteral("C400"), QStringLiteral("C405"), QStringLiteral("C410"),
                             QStringLiteral("C420"), QStringLiteral("C460"), QStringLiteral("C470"),
                             QStringLiteral("C490")}) {
        EXPECT_TRUE(chave2.contains(r + QStringLiteral("|0"))) << r.toStdString();
        EXPECT_EQ(declarado(r), 0) << r.toStdString();
    }
}

// Null amounts, a document without item lines, an item without unit or
// product, a blank CST: every line keeps its register's field count, and
// the items and units the lines name stand in 0200 and 0190.
TEST_F(BlocoC400EFD017Test, BadInputKeepsTheFieldCount)
{
    // The reduction has no COO, yet both documents of the day fall to it, as it is the only one.
    script(QStringLiteral(R"SQL(
INSERT INTO "KORVA_FIS.REDUCAO_Z" (ID_REDUCAO_Z, CODIGO_EMPRESA, SEQUENCIAL_PDV, DATA_REDUCAO, CRO, CRZ, NUMERO_COO,
  GRANDE_TOTAL, VENDA_BRUTA) VALUES (1, 1, 1, '2023-01-10', NULL, NULL, NULL, NULL, NULL);
INSERT INTO "KORVA_FIS.TIPO_TOTALIZADOR_ECF" (ID_TIPO_TOTALIZADOR_ECF, CODIGO, DESCRICAO, POSSUI_CARGA_TRIBUTARIA) VALUES
  (1, 'T17', NULL, 1);
INSERT INTO "KORVA_FIS.REDUCAO_Z_ITEM" (ID_REDUCAO_Z_ITEM, ID_REDUCAO_Z, ID_TIPO_TOTALIZADOR_ECF, VALOR_ACUMULADO) VALUES
  (1, 1, 1, NULL);
INSERT INTO "KORVA_MAT.MATERIAL" (CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA) VALUES (7000, 'Sem unidade', NULL);
INSERT INTO "KORVA_FIS.V_NOTA_SAIDA_ICMS" (CODIGO_EMPRESA, ID_NOTA_FISCAL, SEQUENCIAL_NOTA, ID_ITEM_NOTA, MODELO, SERIE,
  NUMERO, COD_SIT, DATA_EMISSAO, REGISTRO_EFD, GERAREGISTROITEM, CODIGO_PRODUTO, CODIGO_MATERIAL, UNIDADE_MEDIDA,
  QUANTIDADE, VALOR_CONTABIL, TOTAL_ITEM, CST_ICMS, CFOP, ALIQUOTA_ICMS, BASE_CALCULO_ICMS, VALOR_ICMS, VALOR_PIS,
  VALOR_COFINS, VALOR_TOTAL) VALUES
  (1, 9420001, 4201, 1, NULL, 'ECF1', '1', NULL, '2023-01-10', 'C400', 1, NULL, 7000, ' ',
   1, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
  (1, 9420002, 4202, 1, '2D', 'ECF1', '2', '00', '2023-01-10', 'C400', 0, '101', 1000, 'UN',
   1, 3, 3, '000', '5102', 17, 3, 0.51, 0, 0, NULL);
)SQL"));
    const QStringList got = blocoC();
    for (const QString& l : got) {
        // A line of n fields has n + 1 bars. C001 and C990 are not in kRegistros and are passed
        // over.
        if (kRegistros.contains(reg(l))) {
            EXPECT_EQ(l.count(u'|') - 1, camposDaTabela(reg(l))) << l.toStdString();
        }
    }
    EXPECT_TRUE(got.contains(QStringLiteral("|C405|10012023||||0,00|0,00|"))) << got.join(u'\n').toStdString();
    // With the null description the text "1 - " loses its closing blank and ends in "1 -".
    EXPECT_TRUE(got.contains(QStringLiteral("|C420|T17|0,00|1|1 -|")));
    // The first document's total falls back to 0, the second's to its items.
    EXPECT_TRUE(got.contains(QStringLiteral("|C460||00|1|10012023|0,00|0,00|0,00|||")));
    EXPECT_TRUE(got.contains(QStringLiteral("|C460|2D|00|2|10012023|3,00|0,00|0,00|||")));
    // Without a product the item is "M" and the material code. The row's unit is a blank and
    // material 7000 has none to offer, so the field stays empty.
    EXPECT_TRUE(got.contains(QStringLiteral("|C470|M7000|1,000|0,000||0,00|||0,00|0,00|0,00|")));
    // The second document has no item line: its only row gets none.
    EXPECT_EQ(got.filter(QStringLiteral("|C470|")).size(), 1);
    EXPECT_TRUE(arquivo.filter(QStringLiteral("|0200|M7000|")).size() == 1);
}

// Every C470 item and unit is one that block 0 lists.
TEST_F(BlocoC400EFD017Test, ItemLinesNameItemsAndUnitsOfBlock0)
{
    // The first row has just a material and gets its unit, LT. The second has an empty unit and
    // product 102, whose GL wins over the LT of the product's own material.
    script(QStringLiteral(R"SQL(
INSERT INTO "KORVA_FIS.REDUCAO_Z" (ID_REDUCAO_Z, CODIGO_EMPRESA, SEQUENCIAL_PDV, DATA_REDUCAO, CRZ, NUMERO_COO)
VALUES (1, 1, 1, '2023-01-10', 1, 10);
INSERT INTO "KORVA_MAT.UNIDADE_MEDIDA" (CODIGO_UNIDADE_MEDIDA, DESCRICAO) VALUES ('LT', 'Litro'), ('GL', 'Galão');
INSERT INTO "KORVA_MAT.MATERIAL" (CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA) VALUES (7100, 'Suco de uva', 'LT');
INSERT INTO "KORVA_VEN.PRODUTO" (CODIGO_PRODUTO, CODIGO_MATERIAL, DESCRICAO, CODIGO_UNIDADE_MEDIDA) VALUES
  ('102', 7100, 'Suco de uva 5L', 'GL');
-- Units only from the material and from the product.
INSERT INTO "KORVA_FIS.V_NOTA_SAIDA_ICMS" (CODIGO_EMPRESA, ID_NOTA_FISCAL, SEQUENCIAL_NOTA, ID_ITEM_NOTA, MODELO, SERIE,
  NUMERO, COD_SIT, DATA_EMISSAO, REGISTRO_EFD, GERAREGISTROITEM, CODIGO_PRODUTO, CODIGO_MATERIAL, UNIDADE_MEDIDA,
  QUANTIDADE, VALOR_CONTABIL, CST_ICMS, CFOP) VALUES
  (2, 9430001, 4301, 1, '2D', 'ECF1', '5', '00', '2023-01-10', 'C400', 1, NULL, 7100, NULL, 2, 2, '060', '5405'),
  (2, 9430001, 4301, 2, '2D', 'ECF1', '5', '00', '2023-01-10', 'C400', 1, '102', NULL, '', 1, 12, '060', '5405');
)SQL"));
    const QStringList got = blocoC();
    const QStringList itens = got.filter(QStringLiteral("|C470|"));
    // An ASSERT, because the loop below would pass on an empty list without checking anything.
    ASSERT_EQ(itens, (QStringList{QStringLiteral("|C470|M7100|2,000|0,000|LT|2,00|060|5405|0,00|0,00|0,00|"),
                                  QStringLiteral("|C470|102|1,000|0,000|GL|12,00|060|5405|0,00|0,00|0,00|")}));
    for (const QString& l : itens) {
        // The bars around the code keep "102" from matching part of a longer one, and the count of
        // 1 refuses a missing line and a repeated one alike.
        EXPECT_EQ(arquivo.filter(QStringLiteral("|0200|") + l.section(u'|', 2, 2) + u'|').size(), 1) << l.toStdString();
        EXPECT_EQ(arquivo.filter(QStringLiteral("|0190|") + l.section(u'|', 5, 5) + u'|').size(), 1) << l.toStdString();
    }
}

} // namespace
