// Block 1 of layout "017" over the fixture month: 1010 on every run, the
// export invoices with their notes and indirect-export entries, the municipal
// shares, the electronic payments, the contingency ranges; the assessment's
// switches; the counts of block 9; the codes block 0 declares for block 1;
// the whole file against the layout's rules.
#include "Fixture017.h"
#include "VerificaLeiaute017.h"

#include <efd/export/Coleta.h>

#include <support/QtPrinters.h>

#include <QHash>
#include <QSet>

#include <functional>

namespace {

// Seeds one January 2023 with rows for each family of block 1, exports it and compares the lines
// written with literal expectations. kBlocoCompleto is the baseline. The parameterized cases run a
// piece of SQL on the seeded rows and apply the matching edit to a copy of that list, while the
// last two tests change the layout definition instead of the data. The edits address lines by
// index, so a line added to the seed or to the baseline shifts every index after it. Other tests
// follow the same export into blocks 0 and 9.
const QString kChave4601 = QStringLiteral("50230111222333000181550010000046015000046011");
const QString kChave4602 = QStringLiteral("50230111222333000181550010000046025000046022");
const QString kChave777 = QStringLiteral("35230133444555000181550010000007771000007773");

// SetUp runs again for each test, so a case may update or delete seeded rows without affecting the
// next one.
class Bloco1EFD017Test : public Fixture017 {
protected:
    void SetUp() override
    {
        Fixture017::SetUp();
        // The literal is cut where a note's key goes in, so the keys in the rows and in the
        // expected lines come from the same constants. Several rows exist only to be left out:
        // voided number 4700 was registered in December, coupon 5 falls in February, receipt 6 has
        // no card tariff, bank movement 2 has a history code the company does not list, and
        // movement 3 is a debit. Coupon 2, at 23:50 on the 31st, checks that the period's last day
        // counts to its end.
        script(QStringLiteral(R"SQL(
INSERT INTO "KORVA_FIS.PAIS" (CODIGO_PAIS, NOME, CODIGO_BACEN, CODIGO_SISCOMEX) VALUES (2, 'China', '1600', '160');
INSERT INTO "KORVA_VEN.ENTIDADE" (ID_ENTIDADE, NOME, TIPO_PESSOA, CPF_CNPJ, RG_INSCRICAO, UF, CEP, ENDERECO, NUMERO,
  BAIRRO, CODIGO_PAIS) VALUES
  (30, 'Beijing Food Co', 'E', NULL, NULL, 'EX', NULL, 'Jianguo Road', '8', 'Chaoyang', 2),
  (31, 'Pagamentos Centro-Oeste S.A.', 'J', '90.123.456/0001-31', 'ISENTO', 'MS', '79002-000', 'Rua E', '5',
   'Centro', 1),
  (32, 'Plataforma de Entregas Ltda', 'J', '91.234.567/0001-88', 'ISENTO', 'SP', '01310-100', 'Av. Paulista', '9',
   'Bela Vista', 1);
INSERT INTO "KORVA_MAT.FORNECEDOR" (CODIGO_FORNECEDOR, ID_ENTIDADE, SITUACAO) VALUES (920, 20, 'A');
INSERT INTO "KORVA_MAT.NATUREZA_OPERACAO" (CODIGO_NATUREZA_OPERACAO, NOME) VALUES
  ('1501', 'Entrada com fim específico de exportação'), ('7501', 'Exportação de mercadorias recebidas');

-- The export: notes 4601 (two items, one of a product whose code is not a
-- number) and 4602 (cancelled), both in FS-DA contingency, shipped in one
-- container of goods bought for export (entries 777 and, cancelled, 778).
INSERT INTO "KORVA_FIS.V_NOTA_SAIDA_ICMS" (CODIGO_EMPRESA, ID_NOTA_FISCAL, SEQUENCIAL_NOTA, ID_ITEM_NOTA, MODELO,
  SERIE, NUMERO, CHAVE, COD_SIT, SITUACAO_NFE, FORMA_EMISSAO, DATA_EMISSAO, UF, REGISTRO_EFD, GERAREGISTROITEM,
  ID_ENTIDADE, CODIGO_PRODUTO, CODIGO_MATERIAL, DESCRICAO, UNIDADE_MEDIDA, NCM, CFOP, ALIQUOTA_ICMS) VALUES
  (1, 9003001, 701, 1, '55', '1', '4601', ')SQL") + kChave4601 + QStringLiteral(R"SQL(', '00', 'A', '5', '2023-01-15',
   'EX', 'C100', 1, 30, 'P-101', 1000, 'Leite UHT exportação', 'UN', '04011010', '7501', 0),
  (1, 9003001, 701, 2, '55', '1', '4601', ')SQL") + kChave4601 + QStringLiteral(R"SQL(', '00', 'A', '5', '2023-01-15',
   'EX', 'C100', 1, 30, '101', 1000, 'Leite UHT', 'UN', '04011010', '7501', 0),
  (1, 9003002, 702, 1, '55', '1', '4602', ')SQL") + kChave4602 + QStringLiteral(R"SQL(', '02', 'C', '5', '2023-01-16',
   'EX', 'C100', 1, 30, 'P-101', 1000, 'Leite UHT exportação', 'UN', '04011010', '7501', 0);
INSERT INTO "KORVA_FIS.V_NOTA_ENTRADA_ICMS" (CODIGO_EMPRESA, ID_NOTA_FISCAL, SEQUENCIAL_NOTA, ID_ITEM_NOTA, MODELO,
  SERIE, NUMERO, CHAVE, COD_SIT, SITUACAO_NFE, DATA_EMISSAO, DATA_SAIDA_ENTRADA, UF, REGISTRO_EFD, GERAREGISTROITEM,
  ID_ENTIDADE, CODIGO_PRODUTO, CODIGO_MATERIAL, DESCRICAO, UNIDADE_MEDIDA, NCM, CFOP, ALIQUOTA_ICMS, QUANTIDADE,
  TOTAL_ITEM, ORIGEM, ID_CATEGORIA) VALUES
  (1, 9001010, 510, 1, '55', '1', '777', ')SQL") + kChave777 + QStringLiteral(R"SQL(', '00', 'A', '2023-01-08',
   '2023-01-09', 'SP', 'C100', 1, 20, 'P-101', 1000, 'Leite UHT', 'UN', '04011010', '1501', 0, 100, 400, 'DS', 1),
  (1, 9001011, 511, 1, '55', '1', '778', NULL, '02', 'C', '2023-01-08', '2023-01-09', 'SP', 'C100', 1, 20, 'P-101',
   1000, 'Leite UHT', 'UN', '04011010', '1501', 0, 10, 40, 'DS', 1);
INSERT INTO "KORVA_VEN.ORDEM_VENDA" (ID_ORDEM_VENDA, CODIGO_EMPRESA, CODIGO_PAIS_DESTINO) VALUES (1, 1, 2);
INSERT INTO "KORVA_VEN.INVOICE" (ID_INVOICE, ID_ORDEM_VENDA, TIPO_DECLARACAO, NUMERO_DECLARACAO, DATA_DECLARACAO,
  REGISTRO_EXPORTACAO, NUMERO_CONHECIMENTO, DATA_CONHECIMENTO, DATA_AVERBACAO) VALUES
  (1, 1, 0, '2301.234.567-8', '2023-01-14', '23/0123456-789.01', 'BL-7788', '2023-01-20', '2023-02-03');
INSERT INTO "KORVA_VEN.CONTAINER" (ID_CONTAINER, ID_INVOICE, EXPORTACAO_INDIRETA, CODIGO_FORNECEDOR_IND)
  VALUES (1, 1, 1, 920);
INSERT INTO "KORVA_VEN.PEDIDO" (ID_PEDIDO, CODIGO_EMPRESA, ID_ENTIDADE, SITUACAO, ID_CONTAINER) VALUES
  (80, 1, 30, 'F', 1);
INSERT INTO "KORVA_MAT.NOTA_SAIDA" (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, ID_NOTA_FISCAL, ID_PEDIDO) VALUES
  (701, 1, 9003001, 80), (702, 1, 9003002, 80);
INSERT INTO "KORVA_VEN.CONTAINER_EXPORT_INDIRETA" (ID_CONTAINER, ID_NOTA_FISCAL, ID_ITEM_NOTA) VALUES
  (1, 9001010, 1), (1, 9001011, 1);

-- The contingency of series 1 and the numbers voided after it.
INSERT INTO "KORVA_VEN.PARAMETROS_NFE_CONTINGENCIA" (ID_PARAMETRO_CONTINGENCIA, CODIGO_EMPRESA, SERIE, FORMA_EMISSAO,
  DATA_INICIO, DATA_FIM, NUMERO_AUTORIZACAO) VALUES (1, 1, '1', '5', '2023-01-15', '2023-01-16', '123');
INSERT INTO "KORVA_MAT.INUTILIZACAO_NFE" (ID_INUTILIZACAO, CODIGO_EMPRESA, SERIE, NUMERO_INICIAL, NUMERO_FINAL,
  DATA_CADASTRO) VALUES (1, 1, '1', 4603, 4604, '2023-01-25'), (2, 1, '1', 4700, 4700, '2022-12-20');

-- Municipal shares: a producer's entry (two lines, truncated to cents), a
-- supply entry of a category with a DIPAM code and one of a category without.
UPDATE "KORVA_FIS.APURACAO_ICMS" SET GERA_BLOCO_1400 = '1' WHERE ID_APURACAO_ICMS = 100;
INSERT INTO "KORVA_PEC.PECUARISTA" (ID_PECUARISTA, ID_ENTIDADE, TIPO) VALUES (1, 21, 'P');
INSERT INTO "KORVA_MAT.CATEGORIA_NOTA_ENTRADA" (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO) VALUES
  (3, 'Leite de produtor'), (4, 'Outros insumos');
INSERT INTO "KORVA_FIS.PARAMETRO_DIPAM" (ID_PARAMETRO_DIPAM, CODIGO_EMPRESA, ID_CATEGORIA, TIPO, CODIGO_IPM)
  VALUES (1, 1, 3, 'E', 'IPM0042');
INSERT INTO "KORVA_FIS.V_NOTA_ENTRADA_ICMS" (CODIGO_EMPRESA, ID_NOTA_FISCAL, SEQUENCIAL_NOTA, ID_ITEM_NOTA, MODELO,
  SERIE, NUMERO, COD_SIT, SITUACAO_NFE, DATA_EMISSAO, DATA_SAIDA_ENTRADA, UF, REGISTRO_EFD, GERAREGISTROITEM,
  ID_ENTIDADE, CODIGO_MATERIAL, DESCRICAO, UNIDADE_MEDIDA, CFOP, ALIQUOTA_ICMS, QUANTIDADE, TOTAL_ITEM, ORIGEM,
  ID_CATEGORIA) VALUES
  (1, 9001020, 520, 1, '04', '1', '55', '00', 'A', '2023-01-10', '2023-01-10', 'MS', 'C100', 1, 21, 2000,
   'Embalagem', 'KG', '1101', 0, 10, 1234.567, 'FE', 1),
  (1, 9001020, 520, 2, '04', '1', '55', '00', 'A', '2023-01-10', '2023-01-10', 'MS', 'C100', 1, 21, 2000,
   'Embalagem', 'KG', '1101', 0, 1, 100.005, 'FE', 1),
  (1, 9001021, 521, 1, '04', '1', '56', '00', 'A', '2023-01-11', '2023-01-11', 'MS', 'C100', 1, 21, 2000,
   'Embalagem', 'KG', '1101', 0, 5, 500, 'ES', 3),
  (1, 9001022, 522, 1, '04', '1', '57', '00', 'A', '2023-01-12', '2023-01-12', 'MS', 'C100', 1, 21, 2000,
   'Embalagem', 'KG', '1101', 0, 5, 70, 'ES', 4);

-- Electronic payments: card receipts of the period's coupons (an active one
-- through a platform, a returned one not issued as NFC-e; a returned NFC-e
-- and a cancelled coupon do not count) and a bank credit of slips and a cheque.
UPDATE "KORVA_FIS.EMPRESA" SET GERAR_REGISTRO_1601 = 1 WHERE CODIGO_EMPRESA = 1;
INSERT INTO "KORVA_PDV.CARTAO_OPERADORA" (ID_CARTAO_OPERADORA, DESCRICAO, ID_ENTIDADE) VALUES (1, 'Cartões', 31);
INSERT INTO "KORVA_PDV.CARTAO_TARIFA" (ID_CARTAO_TARIFA, ID_CARTAO_OPERADORA, PERCENTUAL) VALUES (1, 1, 2);
INSERT INTO "KORVA_PDV.CATEGORIA_PEDIDO" (ID_CATEGORIA_PEDIDO, DESCRICAO, CNPJ_INTERMEDIADOR) VALUES
  (1, 'Aplicativo', '91.234.567/0001-88');
INSERT INTO "KORVA_PDV.CUPOM" (ID_CUPOM, CODIGO_EMPRESA, NUMERO, DATA_EMISSAO, SITUACAO, TIPO_EMISSAO_NFCE,
  ID_CATEGORIA_PEDIDO) VALUES
  (1, 1, '10', '2023-01-05 10:00:00', 'A', 1, 1), (2, 1, '11', '2023-01-31 23:50:00', 'D', 0, NULL),
  (3, 1, '12', '2023-01-06', 'D', 1, NULL), (4, 1, '13', '2023-01-07', 'C', 1, NULL),
  (5, 1, '14', '2023-02-01', 'A', 1, NULL);
INSERT INTO "KORVA_PDV.CUPOM_RECEBIMENTO" (ID_CUPOM_RECEBIMENTO, ID_CUPOM, ID_CARTAO_TARIFA, VALOR) VALUES
  (1, 1, 1, 100), (2, 2, 1, 50), (3, 3, 1, 70), (4, 4, 1, 30), (5, 5, 1, 90), (6, 1, NULL, 15);
INSERT INTO "KORVA_FIN.AGENCIA" (CODIGO_AGENCIA, NOME, CNPJ, CODIGO_PAIS, CEP, ENDERECO, NUMERO, BAIRRO) VALUES
  ('0001-9', 'Banco Regional - Centro', '92.345.678/0011-04', 1, '79002-000', 'Rua F', '1', 'Centro');
INSERT INTO "KORVA_FIN.CONTA_CORRENTE" (ID_CONTA_CORRENTE, CODIGO_EMPRESA, CODIGO_AGENCIA) VALUES (1, 1, '0001-9');
INSERT INTO "KORVA_FIS.EMPRESA_HISTORICO_BANCARIO_EFD" (CODIGO_EMPRESA, CODIGO_HISTORICO) VALUES (1, 7);
INSERT INTO "KORVA_FIN.MOVIMENTO_BANCARIO" (ID_MOVIMENTO_BANCARIO, CODIGO_EMPRESA, ID_CONTA_CORRENTE, DATA_MOVIMENTO,
  ESPECIE, ORIGEM, CODIGO_HISTORICO, VALOR) VALUES
  (1, 1, 1, '2023-01-20', 'C', 'R', 7, 250), (2, 1, 1, '2023-01-21', 'C', 'R', 8, 999),
  (3, 1, 1, '2023-01-22', 'D', 'R', 7, 999);
INSERT INTO "KORVA_FIN.RECEBIMENTO_TITULO" (ID_RECEBIMENTO_TITULO, ID_MOVIMENTO_BANCARIO, VALOR_BRUTO) VALUES
  (1, 1, 200), (2, 2, 999), (3, 3, 999);
INSERT INTO "KORVA_FIN.RECEBIMENTO_TITULO_CHEQUE" (ID_RECEBIMENTO_CHEQUE, ID_MOVIMENTO_BANCARIO, VALOR_BRUTO)
  VALUES (1, 1, 50);
)SQL"));
    }

    // Makes a full export on each call, so rows changed by script beforehand are taken into
    // account.
    QStringList bloco1() { return doBloco(exporta(), u'1'); }
};

// The seed traced into lines: the declaration number loses its punctuation, and registration
// 23/0123456-789.01 is cut to its first 12 digits. M2000 adds 1234.567 and 100.005 to 1334.572 and
// only then drops to 1334,57; cutting each line first would give 1334,56. The bank's 250,00 is 200
// of slips plus 50 of cheque. Range 4601 to 4604 runs from the first contingency note to the last
// voided number. The key constants must stay above this list, which is built from them when the
// program starts.
const QStringList kBlocoCompleto = {
    QStringLiteral("|1001|0|"),
    QStringLiteral("|1010|S|N|N|N|S|N|S|S|N|N|N|N|N|"),
    QStringLiteral("|1100|0|23012345678|14012023|1|230123456789|20012023|BL-7788|20012023|03022023|10|160|"),
    QStringLiteral("|1105|55|1|4601|") + kChave4601 + QStringLiteral("|15012023|P-101|"),
    QStringLiteral("|1110|20|55|1|777|08012023|") + kChave777 + QStringLiteral("||100,000|UN|"),
    QStringLiteral("|1105|55|1|4601|") + kChave4601 + QStringLiteral("|15012023|101|"),
    QStringLiteral("|1400|IPM0042|5002704|500,00|"),
    QStringLiteral("|1400|M2000|5002704|1334,57|"),
    QStringLiteral("|1601|31||50,00|0,00|0,00|"),
    QStringLiteral("|1601|31|32|100,00|0,00|0,00|"),
    QStringLiteral("|1601|92345678001104||250,00|0,00|0,00|"),
    QStringLiteral("|1700|01|55|1||4601|4604|123|"),
    QStringLiteral("|1710|4602|4602|"),
    QStringLiteral("|1710|4603|4604|"),
    QStringLiteral("|1990|15|"),
};

TEST_F(Bloco1EFD017Test, WholeBlock1)
{
    EXPECT_EQ(bloco1(), kBlocoCompleto);
}

// What each of the assessment's switches and the documents' states change:
// the lines of the whole block that go away or come in. 1010's indicators
// and 1990 follow the lines that remain.
struct Caso {
    // Also becomes part of the test's name, so two cases must still differ once their spaces and
    // signs have turned into underscores.
    const char* nome;
    // Runs after SetUp, on top of the seeded rows. Several of these updates have no WHERE and so
    // touch every row of their table.
    const char* sql;
    std::function<void(QStringList&)> muda;
};

// Removes quantas lines starting at index de, which must all exist. For example tira(l, 2, 4)
// takes indexes 2 to 5, the whole export family from 1100 to the second 1105.
void tira(QStringList& l, int de, int quantas)
{
    l.erase(l.begin() + de, l.begin() + de + quantas);
}

// Lines that appear only when cancelled notes are taken, so they are not part of the baseline.
const QString k4602 = QStringLiteral("|1105|55|1|4602|") + kChave4602 + QStringLiteral("|16012023|P-101|");
// Entry 778 was seeded with a NULL key, so its key field comes out empty, which is why three bars
// stand together after the date.
const QString k778 = QStringLiteral("|1110|20|55|1|778|08012023|||10,000|UN|");

const Caso kCasos[] = {
    // Under the first item of 4601 both entries; the cancelled 4602 with both entries too.
    {"cancelled notes taken", "UPDATE \"KORVA_FIS.APURACAO_ICMS\" SET CONSIDERA_NOTA_CANCELADA_1100 = 1",
     [](QStringList& l) {
         // Each index counts the lines already inserted, so these calls cannot be reordered. 778
         // goes in at 5, right after 777, and pushes item 101 to 6. The cancelled 4602 then takes
         // 7 with its two entries at 8 and 9, and the block grows from 15 lines to 19.
         l.insert(5, k778);
         l.insert(7, k4602);
         l.insert(8, kBlocoCompleto[4]);
         l.insert(9, k778);
     }},
    {"Null switches read as 0",
     "UPDATE \"KORVA_FIS.APURACAO_ICMS\" SET CONSIDERA_NOTA_CANCELADA_1100 = NULL, UTILIZA_DATA_AVERBACAO_1100 = NULL",
     [](QStringList&) {}},
    // The endorsement of 03/02 lies outside January.
    {"by endorsement date", "UPDATE \"KORVA_FIS.APURACAO_ICMS\" SET UTILIZA_DATA_AVERBACAO_1100 = '1'",
     [](QStringList& l) { tira(l, 2, 4); }},
    {"direct export", "UPDATE \"KORVA_VEN.CONTAINER\" SET EXPORTACAO_INDIRETA = 0",
     [](QStringList& l) {
         // Only the 1110 goes, since the notes are still exported. Index 4 lies after the 1100, so
         // l[2] still points at it. The pattern includes the declaration date so that just the
         // flag next to it changes.
         tira(l, 4, 1);
         l[2].replace(QStringLiteral("|14012023|1|"), QStringLiteral("|14012023|0|"));
     }},
    {"declaration of type 2 has no export registration",
     "UPDATE \"KORVA_VEN.INVOICE\" SET TIPO_DECLARACAO = 2, NUMERO_DECLARACAO = '23BR0001234567'",
     [](QStringList& l) {
         // The number keeps its letters here, while the baseline's type 0 number is reduced to
         // digits. The registration field is empty even though the invoice row still holds one.
         l[2] = QStringLiteral("|1100|2|23BR0001234567|14012023|1|||BL-7788|20012023|03022023|10|160|");
     }},
    {"order not finished", "UPDATE \"KORVA_VEN.PEDIDO\" SET SITUACAO = 'A' WHERE ID_PEDIDO = 80",
     [](QStringList& l) { tira(l, 2, 4); }},
    // A CT-e starting in the state (its order category has a DIPAM code) and a
    // freight collected in the state.
    {"transport and freight",
     R"SQL(
INSERT INTO "KORVA_FIS.V_NOTA_SAIDA_ICMS" (CODIGO_EMPRESA, ID_NOTA_FISCAL, SEQUENCIAL_NOTA, ID_ITEM_NOTA, MODELO,
  SERIE, NUMERO, COD_SIT, SITUACAO_NFE, DATA_EMISSAO, UF, REGISTRO_EFD, GERAREGISTROITEM, ID_ENTIDADE,
  CODIGO_PRODUTO, CODIGO_MATERIAL, DESCRICAO, UNIDADE_MEDIDA, CFOP, VALOR_TOTAL, ID_CATEGORIA) VALUES
  (1, 9004001, 801, 1, '57', '1', '91', '00', 'A', '2023-01-18', 'MS', 'D100', 1, 21, '101', 1000, 'Frete', 'UN',
   '5353', 300.5, 7),
  (1, 9004002, 802, 1, '57', '1', '92', '00', 'A', '2023-01-19', 'MS', 'D100', 1, 21, '101', 1000, 'Frete', 'UN',
   '5353', 120, NULL);
INSERT INTO "KORVA_FIS.CTE" (SEQUENCIAL_CTE, SEQUENCIAL_NOTA_SAIDA, CODIGO_MUNICIPIO_INICIO, CODIGO_MUNICIPIO_FIM)
  VALUES (1, 801, 5002704, 3550308);
INSERT INTO "KORVA_PEC.FRETE_CTRC" (SEQUENCIAL_FRETE_CTRC, SEQUENCIAL_NOTA_SAIDA_FRETE, CODIGO_CIDADE_COLETA)
  VALUES (1, 802, 1);
INSERT INTO "KORVA_FIS.PARAMETRO_DIPAM" (ID_PARAMETRO_DIPAM, CODIGO_EMPRESA, ID_CATEGORIA, TIPO, CODIGO_IPM)
  VALUES (2, 1, 7, 'S', 'IPM0900');
)SQL",
     [](QStringList& l) {
         // The 1400 lines come in order of code: 101, IPM0042, IPM0900, M2000. The freight note
         // has no category and so goes under its product code 101, while the CT-e's category 7
         // leads to IPM0900. The second index, 8, already counts the line inserted at 6.
         l.insert(6, QStringLiteral("|1400|101|5002704|120,00|"));
         l.insert(8, QStringLiteral("|1400|IPM0900|5002704|300,50|"));
     }},
    {"no municipal share", "UPDATE \"KORVA_FIS.APURACAO_ICMS\" SET GERA_BLOCO_1400 = '0'",
     [](QStringList& l) { tira(l, 6, 2); }},
    {"companies without 1601", "UPDATE \"KORVA_FIS.EMPRESA\" SET GERAR_REGISTRO_1601 = NULL",
     [](QStringList& l) { tira(l, 8, 3); }},
    {"no contingency", "UPDATE \"KORVA_FIS.V_NOTA_SAIDA_ICMS\" SET FORMA_EMISSAO = '1'",
     [](QStringList& l) { tira(l, 11, 3); }},
    {"contingency without voided numbers", "DELETE FROM \"KORVA_MAT.INUTILIZACAO_NFE\"",
     [](QStringList& l) {
         // Without voided numbers the range ends at the last contingency note, 4602. That note is
         // cancelled, so its own 1710 at index 12 stays and only the 4603 to 4604 line at 13 goes.
         l[11] = QStringLiteral("|1700|01|55|1||4601|4602|123|");
         tira(l, 13, 1);
     }},
    {"contingency without authorization", "DELETE FROM \"KORVA_VEN.PARAMETROS_NFE_CONTINGENCIA\"",
     [](QStringList& l) { l[11] = QStringLiteral("|1700|01|55|1||4601|4604|0|"); }},
};

// Inherits the seeding, so each case starts from the full month and not from what the case before
// it left.
class Bloco1Casos : public Bloco1EFD017Test, public ::testing::WithParamInterface<Caso> {};

TEST_P(Bloco1Casos, LinesOfBlock1)
{
    script(QString::fromUtf8(GetParam().sql));
    // A copy, because the baseline is shared by all the cases and by the tests below.
    QStringList esperado = kBlocoCompleto;
    GetParam().muda(esperado);
    // Reads the indicator off the expected lines, so it must run after muda. The filter matches
    // the text anywhere in a line, so no other line may carry one of these four register numbers
    // as a field value.
    const auto tem = [&](const char* reg) {
        return esperado.filter(QStringLiteral("|%1|").arg(QString::fromLatin1(reg))).isEmpty() ? QStringLiteral("N") : QStringLiteral("S");
    };
    // Four of the thirteen indicators follow the data: the first for 1100, the fifth for 1400, the
    // seventh for 1601 and the eighth for 1700. The other nine are N in every case here.
    esperado[1] = QStringLiteral("|1010|%1|N|N|N|%2|N|%3|%4|N|N|N|N|N|")
                      .arg(tem("1100"))
                      .arg(tem("1400"))
                      .arg(tem("1601"))
                      .arg(tem("1700"));
    // The size includes 1001 and 1990 itself. By endorsement date, 15 lines less the 4 removed
    // give |1990|11|.
    esperado.last() = QStringLiteral("|1990|%1|").arg(esperado.size());
    EXPECT_EQ(bloco1(), esperado);
}

// GoogleTest accepts only letters, digits and underscores in a parameter's name, so "direct
// export" becomes direct_export.
INSTANTIATE_TEST_SUITE_P(Casos, Bloco1Casos, ::testing::ValuesIn(kCasos), [](const auto& caso) {
    QString n = QString::fromUtf8(caso.param.nome);
    for (QChar& c : n)
        if (!c.isLetterOrNumber())
            c = u'_';
    return n.toStdString();
});

// A month without any of block 1's sources still has 1010, every indicator "N".
TEST_F(Bloco1EFD017Test, EmptyMonthKeeps1010)
{
    // Takes away the rows behind each family, but leaves the company's 1601 switch on, so for 1601
    // it is the lack of receipts and bank movements that empties the register. GERA_BLOCO_1400 as
    // NULL must act like '0'.
    script(QStringLiteral(R"SQL(
UPDATE "KORVA_FIS.APURACAO_ICMS" SET GERA_BLOCO_1400 = NULL;
DELETE FROM "KORVA_VEN.INVOICE";
DELETE FROM "KORVA_PDV.CUPOM";
DELETE FROM "KORVA_FIN.MOVIMENTO_BANCARIO";
UPDATE "KORVA_FIS.V_NOTA_SAIDA_ICMS" SET FORMA_EMISSAO = NULL;
)SQL"));
    const QStringList got = exporta();
    EXPECT_EQ(doBloco(got, u'1'),
              (QStringList{QStringLiteral("|1001|0|"), QStringLiteral("|1010|N|N|N|N|N|N|N|N|N|N|N|N|N|"),
                           QStringLiteral("|1990|3|")}));
    // The register's own number plus thirteen indicators.
    EXPECT_EQ(camposDaTabela(QStringLiteral("1010")), 14);
    for (const char* r : {"1001", "1010", "1990"})
        EXPECT_EQ(declarado(got, QString::fromLatin1(r)), 1) << r;
    // A family without lines must be declared as zero in block 9, which is a separate matter from
    // its lines being absent above.
    for (const char* r : {"1100", "1105", "1110", "1400", "1601", "1700", "1710"})
        EXPECT_EQ(declarado(got, QString::fromLatin1(r)), 0) << r;
}

// Block 9 counts every register of block 1 as written, key 2 holds each
// family (0 included), and each line has its table's field count.
TEST_F(Bloco1EFD017Test, CountsAndFields)
{
    const QStringList got = exporta();
    const QStringList um = doBloco(got, u'1');
    QHash<QString, int> escritas;
    for (const QString& l : um) {
        // Every line opens with a bar, so section 0 is empty and the register is section 1.
        const QString reg = l.section(u'|', 1, 1);
        ++escritas[reg];
        if (reg != QLatin1String("1990")) {
            // A line has one bar more than it has fields: |1001|0| has three bars and two fields.
            // 1990 is counted above but left out of this comparison.
            EXPECT_EQ(int(l.count(u'|')) - 1, camposDaTabela(reg)) << l.toStdString();
        }
    }
    // Goes from the lines written to the counts declared, so a register that appears more than
    // once, such as 1105 or 1710, must be declared with its full number.
    for (auto it = escritas.cbegin(); it != escritas.cend(); ++it)
        EXPECT_EQ(declarado(got, it.key()), it.value()) << it.key().toStdString();
    QSet<QString> chave2;
    // Read after exporta, since these entries are left behind by the run. They have no leading
    // bar, so here the register is section 0.
    for (const QString& r : scratch(efd::ChaveContagem))
        chave2 << r.section(u'|', 0, 0);
    for (const char* r : {"1001", "1010", "1100", "1105", "1110", "1400", "1601", "1700", "1710", "1990"})
        EXPECT_TRUE(chave2.contains(QString::fromLatin1(r))) << r;
}

// Participants, items and units of block 1 are those block 0 lists, and the
// file's structure passes the layout's rules. (The fixture's unit "XX",
// which has no register row, is a fault of block 0's own lines.)
TEST_F(Bloco1EFD017Test, CodesReachBlock0)
{
    const QStringList got = exporta();
    QStringList erros = verificaLeiaute017(got);
    // Drops only the messages about unit XX; any other message, even on another 0220 line, still
    // fails the test.
    erros.removeIf([](const QString& e) { return e.contains(QStringLiteral("(0220): UNID_CONV XX")); });
    EXPECT_EQ(erros, QStringList());
    // Each code comes from a different place in block 1: 30 is the foreign buyer, 31 and 32 the
    // card operator and the platform of 1601, 20 the supplier of 1110, P-101 an exported item and
    // M2000 a municipal share. The bank branch has its CNPJ digits as its code. Country 1600 is
    // padded to 01600.
    for (const char* l : {"|0150|30|Beijing Food Co|01600|", "|0150|31|", "|0150|32|", "|0150|92345678001104|",
                          "|0150|20|", "|0200|P-101|", "|0200|M2000|", "|0190|UN|"})
        EXPECT_FALSE(got.filter(QString::fromUtf8(l)).isEmpty()) << l;
}

// 1600's participants into key 13, as coleta1601 collects 1601's.
void coleta1600(efd::RunContext& ctx)
{
    const QString c = QStringLiteral("Q_Registro1600");
    // Block 0 is written ahead of block 1, so a participant that only 1600 uses has to be gathered
    // at this point to get its 0150 line.
    efd::coletar({efd::consulta(c, c, {efd::alimenta(efd::ChaveParticipantes, QStringLiteral("COD_PART"))})}, ctx);
}

// A layout with 1600 where 1601 stood: its family inserted after 1400, the
// 1601 step removed (so nothing reads Q_Registro1601, the collection neither),
// IND_CART from 1600 and a collection of its own in coleta1601's place.
TEST_F(Bloco1EFD017Test, LayoutWith1600In1601sPlace)
{
    // A query on a table that does not exist turns any remaining read of 1601 into an error, where
    // an ordinary query could be read unnoticed.
    consultaDeTeste(QStringLiteral("Q_Registro1601"), "SELECT * FROM TABELA_QUE_NAO_EXISTE");
    efd::LayoutDef l = leiauteDeTeste();
    efd::BlockDef& um = *l.block(QStringLiteral("1"));
    // Goes in while 1601 is still there, directly after 1400, so that removing 1601 leaves 1600 in
    // its position.
    um.insertStepAfter(QStringLiteral("1400"),
                       efd::BlockStep{QStringLiteral("1600"), {efd::registro(QStringLiteral("1600"), efd::RegisterDef::Count::AfterFamily)}});
    EXPECT_TRUE(um.removeStep(QStringLiteral("1601")));
    // Iterates by reference to change the layout itself. The seventh indicator keeps its place in
    // 1010 and merely looks at another register.
    for (efd::LayoutDef::Indicator& i : l.indicators1010)
        if (i.reg == QLatin1String("1601"))
            i.reg = QStringLiteral("1600");
    // This step belongs to block 0, unlike the two changes above, which concern block 1.
    l.block(QStringLiteral("0"))->replaceStep(QStringLiteral("coleta1601"),
                                              efd::BlockStep{QStringLiteral("coleta1600"), {}, coleta1600});

    QStringList semCartoes = kBlocoCompleto;
    semCartoes.removeIf([](const QString& linha) { return linha.startsWith(QStringLiteral("|1601|")); });
    // The second query keeps the columns but returns no row, which must turn the seventh indicator
    // to N and leave 1600 out altogether.
    const struct {
        const char* nome;
        QByteArray sql;
        QStringList linhas1600;
        QString r1010;
    } casos[] = {
        {"with rows", "SELECT 31 COD_PART, 75.5 TOT_CREDITO, 0 TOT_DEBITO", {QStringLiteral("|1600|31|75,50|0,00|")},
         QStringLiteral("|1010|S|N|N|N|S|N|S|S|N|N|N|N|N|")},
        {"without rows", "SELECT 31 COD_PART, 75.5 TOT_CREDITO, 0 TOT_DEBITO WHERE 0", {},
         QStringLiteral("|1010|S|N|N|N|S|N|N|S|N|N|N|N|N|")},
    };
    // Both rounds use the same altered layout and write to the same file name; only the replaced
    // query differs. The seeded 1601 rows also belong to participant 31, so finding no 0150 for 31
    // in the second round shows that the old collection did not run.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        consultaDeTeste(QStringLiteral("Q_Registro1600"), c.sql);
        const QStringList got = exporta(l, params(QStringLiteral("efd900.txt")));
        QStringList esperado = semCartoes;
        esperado[1] = c.r1010;
        // One past the last 1400 line, index 8 here, where the 1601 lines stood before they were
        // taken out.
        const qsizetype depois1400 = esperado.lastIndexOf(esperado.filter(QStringLiteral("|1400|")).last()) + 1;
        for (qsizetype i = 0; i < c.linhas1600.size(); ++i)
            esperado.insert(depois1400 + i, c.linhas1600[i]);
        // The baseline less its three 1601 lines has 12, so the closing count is 13 with the 1600
        // row and 12 without it.
        esperado.last() = QStringLiteral("|1990|%1|").arg(esperado.size());
        EXPECT_EQ(doBloco(got, u'1'), esperado);
        EXPECT_EQ(declarado(got, QStringLiteral("1600")), c.linhas1600.size());
        EXPECT_EQ(declarado(got, QStringLiteral("1601")), 0);
        // 0150 lists the participant of 1600 through the collection that replaced 1601's.
        EXPECT_EQ(got.filter(QStringLiteral("|0150|31|")).size(), c.linhas1600.size());
    }
}

// Without 1110 (014 keeps it, 013 does not) its query is read neither to
// write nor to collect; 1105's items still reach 0200.
TEST_F(Bloco1EFD017Test, LayoutWithout1110)
{
    // The same trap as for 1601 above: if the writing or the collecting still read this query, the
    // export would hit a missing table.
    consultaDeTeste(QStringLiteral("Q_Registro1110"), "SELECT * FROM TABELA_QUE_NAO_EXISTE");
    efd::LayoutDef l = leiauteDeTeste();
    // Removes the single register and leaves its parent 1105 in the layout, so both lines of note
    // 4601 are still expected.
    EXPECT_TRUE(l.remove({QStringLiteral("1110")}, efd::LayoutDef::Removal::Register));
    const QStringList got = exporta(l, params(QStringLiteral("efd900.txt")));
    QStringList esperado = kBlocoCompleto;
    esperado.removeIf([](const QString& linha) { return linha.startsWith(QStringLiteral("|1110|")); });
    esperado.last() = QStringLiteral("|1990|%1|").arg(esperado.size());
    EXPECT_EQ(doBloco(got, u'1'), esperado);
    // With 1110's query out of use, P-101 has to reach 0200 without its help.
    EXPECT_FALSE(got.filter(QStringLiteral("|0200|P-101|")).isEmpty());
}

} // namespace
