// The C100 family of layout "017" (C100 to C197) through the whole export of
// the fixture month: one document of each kind with the lines it gives, in
// file order under its C100 line, the counts of block 9 and key 2, the
// participants the family adds to 0150, and that each query of the family
// seeks its rows by index.
#include "Fixture017.h"

#include <dialogs/ScriptedDialogs.h>
#include <efd/frame/RunContext.h>
#include <support/QtPrinters.h>

#include <db/Query.h>

#include <QFile>
#include <QHash>
#include <QSet>

#include <sqlite3.h>

#include <functional>

namespace {

// Fields of each register of the family in the published layout "017", REG included.
const QHash<QString, int> kCampos = {
    {QStringLiteral("C100"), 29}, {QStringLiteral("C101"), 4}, {QStringLiteral("C110"), 3},
    {QStringLiteral("C113"), 10}, {QStringLiteral("C114"), 6}, {QStringLiteral("C115"), 10},
    {QStringLiteral("C116"), 6},  {QStringLiteral("C120"), 6}, {QStringLiteral("C130"), 8},
    {QStringLiteral("C140"), 7},  {QStringLiteral("C141"), 4}, {QStringLiteral("C160"), 7},
    {QStringLiteral("C170"), 38}, {QStringLiteral("C172"), 4}, {QStringLiteral("C190"), 12},
    {QStringLiteral("C191"), 4},  {QStringLiteral("C195"), 3}, {QStringLiteral("C197"), 8},
};

// Gives the register code of a written line, the text between its first two bars. A line starts
// with a bar, so section 0 is the empty text before it and the code is section 1:
// "|C190|000|5101|" gives C190. The tests below sort lines by this code and look it up in kCampos.
// A line without a bar gives an empty code, which kCampos does not hold.
QString reg(const QString& line)
{
    return line.section(u'|', 1, 1);
}

// The tail of a C170 line from IND_APUR on, for an item without IPI, PIS, COFINS and account.
const QString kSemTributos = QStringLiteral("0|||0,00|0,00|0,00||0,00|0,0000|||0,00||0,00|0,0000|||0,00||0,00|");
// The start of a C170 line for item 1, product 101, up to the bar before QTD. The expected line of
// document 7007 is put together from this, its own quantities and ICMS fields, and kSemTributos,
// so the bar at each joint belongs to the piece on its left. Dropping or doubling one shifts the
// fields after it.
const QString kLeite = QStringLiteral("|C170|1|101|Leite UHT Integral 1L|");

// Documents of January 2023 for companies 1 and 2 (one CNPJ), each showing
// one kind of C100 document; older documents they refer to; the registers
// behind their titles, coupons, carriage and references.
const char* const kDocumentos = R"SQL(
UPDATE "KORVA_FIS.EMPRESA" SET CONS_DIF_ALIQUOTA_C197 = 'I' WHERE CODIGO_EMPRESA IN (1, 2);
UPDATE "KORVA_MAT.NATUREZA_OPERACAO" SET TIPO = CASE WHEN CODIGO_NATUREZA_OPERACAO < '5' THEN 'E' ELSE 'S' END;
INSERT INTO "KORVA_MAT.MATERIAL" (CODIGO_MATERIAL, NOME, TIPO_MATERIAL, CODIGO_UNIDADE_MEDIDA) VALUES
  (6000, 'Sem unidade', 'M', NULL);
INSERT INTO "KORVA_VEN.ENTIDADE" (ID_ENTIDADE, NOME, TIPO_PESSOA, CPF_CNPJ, RG_INSCRICAO, UF, CEP, ENDERECO, NUMERO,
  BAIRRO, CODIGO_PAIS) VALUES
  (30, 'Transportes Rápidos Ltda', 'J', '88.999.000/0001-03', 'ISENTO', 'MS', '79002-000', 'Rua E', '5', 'Centro', 1),
  (31, 'Fornecedor Antigo Ltda', 'J', '99.000.111/0001-04', 'ISENTO', 'MS', '79002-000', 'Rua F', '6', 'Centro', 1);

-- Entries. E1: two CST groups, DIFAL with an adjustment code, two book
-- observations. E2 (company 2): a desonerated CST 090 row beside a taxed one.
-- E3: two observations and documents it refers to. E4: an import of model 01
-- paid through a supplier advance.
INSERT INTO "KORVA_FIS.V_NOTA_ENTRADA_ICMS" (CODIGO_EMPRESA, ID_NOTA_FISCAL, SEQUENCIAL_NOTA, ID_ITEM_NOTA, MODELO,
  SERIE, NUMERO, CHAVE, DATA_EMISSAO, DATA_SAIDA_ENTRADA, UF, ID_ENTIDADE, CODIGO_MATERIAL, UNIDADE_MEDIDA,
  QUANTIDADE, TOTAL_ITEM, VALOR_CONTABIL, CST_ICMS, CFOP, BASE_CALCULO_ICMS, ALIQUOTA_ICMS, VALOR_ICMS) VALUES
  (1, 7100001, 801, 1, '55', '1', '1001', 'KE1', '2023-01-03', '2023-01-05 10:00:00', 'SP', 20, 2000, 'KG',
   100.1234, 600, 650, '000', '2101', 650, 12, 78),
  (1, 7100001, 801, 2, '55', '1', '1001', 'KE1', '2023-01-03', '2023-01-05 10:00:00', 'SP', 20, 4000, 'PC',
   5, 400, 450, '090', '2556', 0, 0, 0),
  (2, 7100002, 802, 1, '55', '3', '2002', 'KE2', '2023-01-09', '2023-01-10', 'MS', 23, 3000, 'UN',
   3, 300, 336, '090', '1101', 0, 0, 0),
  (2, 7100002, 802, 2, '55', '3', '2002', 'KE2', '2023-01-09', '2023-01-10', 'MS', 23, 3000, 'UN',
   2, 200, 200, '000', '1101', 200, 17, 34),
  (1, 7100003, 803, 1, '55', '1', '3003', 'KE3', '2023-01-11', '2023-01-12', 'SP', 20, 2000, 'KG',
   1, 10, 10, '000', '2101', 10, 12, 1.2),
  (1, 7100003, 803, 2, '55', '1', '3003', 'KE3', '2023-01-11', '2023-01-12', 'SP', 20, 2000, 'KG',
   1, 10, 10, '000', '2101', 10, 12, 1.2),
  (1, 7100004, 804, 1, '01', '1', '4004', NULL, '2023-01-24', '2023-01-25', 'EX', 20, 2000, 'KG',
   50, 1000, 1000, '100', '3101', 1000, 12, 120),
  (1, 7100806, 806, 1, '01', 'A', '12345678901', NULL, '2022-11-15', '2022-11-16', 'MS', 31, 2000, 'KG',
   1, 10, 10, '000', '1101', 10, 17, 1.7),
  (1, 7100807, 807, 1, '55', '1', '807', 'K807', '2022-12-28', '2022-12-29', 'MS', 31, 2000, 'KG',
   1, 10, 10, '000', '1101', 10, 17, 1.7);
UPDATE "KORVA_FIS.V_NOTA_ENTRADA_ICMS" SET REGISTRO_EFD = 'C100', GERAREGISTROITEM = 1, COD_SIT = '00', EMITENTE = 1,
  ORIGEM = 'XX', FORMA_PAGAMENTO = '0', MODALIDADE_FRETE = '9', VALOR_TOTAL = 20 WHERE ID_NOTA_FISCAL > 7100000;
UPDATE "KORVA_FIS.V_NOTA_ENTRADA_ICMS" SET VALOR_TOTAL = 1100, TOTAL_PRODUTOS = 1000, FORMA_PAGAMENTO = '1',
  MODALIDADE_FRETE = '1', VALOR_FRETE = 50, OBSERVACOES = 'Compra conforme pedido 55', OBSERVACOES_LIVROS = 'S',
  CST_IPI = '49', CST_PIS = '50', CST_COFINS = '50', ALIQUOTA_PIS = 1.65, ALIQUOTA_COFINS = 7.6,
  BASE_CALCULO_PIS = TOTAL_ITEM, BASE_CALCULO_COFINS = TOTAL_ITEM, VALOR_PIS = TOTAL_ITEM * 0.0165,
  VALOR_COFINS = TOTAL_ITEM * 0.076 WHERE ID_NOTA_FISCAL = 7100001;
UPDATE "KORVA_FIS.V_NOTA_ENTRADA_ICMS" SET DIFERENCIAL_ALIQUOTA_ICMS = 6, BASE_CALCULO_DIFERENCIAL = 450,
  VALOR_ICMS_DIFERENCIAL = 27, COD_AJUSTE_DIFAL = 'MS70000001X', ALIQUOTA_CREDITO_PRESUMIDO = 5,
  BASE_CREDITO_PRESUMIDO = 400, VALOR_CREDITO_PRESUMIDO = 20 WHERE ID_NOTA_FISCAL = 7100001 AND ID_ITEM_NOTA = 2;
UPDATE "KORVA_FIS.V_NOTA_ENTRADA_ICMS" SET VALOR_TOTAL = 500, TOTAL_PRODUTOS = 480, ORIGEM = 'ES'
 WHERE ID_NOTA_FISCAL = 7100002;
UPDATE "KORVA_FIS.V_NOTA_ENTRADA_ICMS" SET POSSUI_REGIME_ESPECIAL = 1, VALOR_DESONERACAO_ICMS = 36,
  BASE_CALCULO_DESONERACAO_ICMS = 300, ALIQUOTA_DESONERACAO_ICMS = 12 WHERE ID_NOTA_FISCAL = 7100002 AND ID_ITEM_NOTA = 1;
UPDATE "KORVA_FIS.V_NOTA_ENTRADA_ICMS" SET ID_CATEGORIA = 2,
  OBSERVACOES = CASE ID_ITEM_NOTA WHEN 1 THEN 'Ref. NF 900' ELSE 'Devolução parcial' END WHERE ID_NOTA_FISCAL = 7100003;
UPDATE "KORVA_FIS.V_NOTA_ENTRADA_ICMS" SET VALOR_TOTAL = 1000, TOTAL_PRODUTOS = 1000, ORIGEM = 'FE',
  FORMA_PAGAMENTO = '1', MODALIDADE_FRETE = '0', IMPORTACAO = 1, TIPO_DI = '0', NUMERO_DI = '2312345678',
  VALOR_PIS = 21, VALOR_COFINS = 96.5 WHERE ID_NOTA_FISCAL = 7100004;
INSERT INTO "KORVA_FIS.OBSERVACAO_LIVRO" (ID_OBSERVACAO_LIVRO, ID_NOTA_FISCAL, DESCRICAO) VALUES
  (5000000100, 7100001, 'Outra observação'),
  (5000000101, 7100001, 'Dif. Aliquota no vr de 27,00'),
  (5000000200, 7200002, 'Recolhimento da contribuição destinada ao FUNDERSUL'),
  (5000000300, 7200003, 'Nota cancelada'),
  (5000000500, 7200005, 'Observação da NFC-e');

-- What E3 refers to: an exit and an entry on the entry-note screen, the
-- purchase entry of its cattle settlement, the settlement's producer notes.
INSERT INTO "KORVA_MAT.NOTA_ENTRADA_DOCUMENTOS" (SEQUENCIAL_NOTA_ENTRADA, NOTA_SAIDA_RELACIONADA, NOTA_ENTRADA_RELACIONADA)
  VALUES (803, 905, NULL), (803, NULL, 806);
INSERT INTO "KORVA_MAT.CATEGORIA_NOTA_ENTRADA" (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO, COMPLEMENTO) VALUES
  (2, 'Complemento de acerto', 1);
INSERT INTO "KORVA_PEC.ACERTO" (ID_ACERTO, CODIGO_EMPRESA, DATA_ACERTO, SEQUENCIAL_NOTA_ENTRADA) VALUES
  (1, 1, '2023-01-10', 803);
INSERT INTO "KORVA_PEC.ACERTO_NOTA_FISCAL" (ID_ACERTO, SEQUENCIAL_NOTA_ENTRADA, TIPO_NOTA) VALUES
  (1, 803, 'C'), (1, 807, 'J');
INSERT INTO "KORVA_PEC.NOTA_FISCAL_PRODUTOR" (ID_NOTA_FISCAL_PRODUTOR, ID_ACERTO, MODELO, SERIE, NUMERO, DATA_EMISSAO,
  CFOP, CPF_CNPJ, CHAVE_ACESSO) VALUES
  (1, 1, 4, '1', '77', '2023-01-02', '5101', '529.982.247-25', NULL),
  (2, 1, 7, '1', '78', '2023-01-02', '5101', '529.982.247-25', NULL),
  (3, 1, 5, '2', '79', '2023-01-03', '1101', '11.222.333/0001-81', 'KP3');

-- E4's payable title, due before the note's date and settled by an advance.
INSERT INTO "KORVA_FIN.ESPECIE_TITULO" (SEQUENCIAL_ESPECIE, CODIGO, DESCRICAO) VALUES
  (1, 'DUP', 'Duplicata'), (2, 'BOL', 'Boleto');
INSERT INTO "KORVA_FIN.TITULO_PAGAR" (ID_TITULO_PAGAR, CODIGO_EMPRESA, NUMERO_TITULO, SEQUENCIAL_ESPECIE,
  DATA_VENCIMENTO, VALOR) VALUES (21, 1, '4004-A', 2, '2023-01-20', 1000);
INSERT INTO "KORVA_MAT.VENCIMENTOS_NOTA" (SEQUENCIAL_VENCIMENTO, SEQUENCIAL_NOTA_ENTRADA, DATA_VENCIMENTO, VALOR,
  ID_TITULO_PAGAR) VALUES (1, 804, '2023-01-20', 1000, 21);
INSERT INTO "KORVA_FIN.ADIANTAMENTO_FORNECEDOR" (ID_ADIANTAMENTO_FORNECEDOR, ID_TITULO_PAGAR, DATA_ADIANTAMENTO, VALOR)
  VALUES (1, 21, '2023-01-10', 1000);

-- Exits. X1: interstate sale to a final consumer (C101). X2: three CST groups,
-- two of them with FCP. X3 cancelled, X4 denied, X10 voided. X5: an NFC-e.
-- X6: model 59 routed to C100, referring to a CF-e. X7: model 01 with two
-- titles, carriage, a replaced coupon, a delivery place and ISSQN. X8: a
-- return referring to an entry, an exit and an NFC-e. X9: Null and negative
-- amounts, no participant, an item without unit. 905: an exit of December.
INSERT INTO "KORVA_FIS.V_NOTA_SAIDA_ICMS" (CODIGO_EMPRESA, ID_NOTA_FISCAL, SEQUENCIAL_NOTA, ID_ITEM_NOTA, MODELO,
  SERIE, NUMERO, CHAVE, COD_SIT, DATA_EMISSAO, UF, ID_ENTIDADE, CODIGO_PRODUTO, CODIGO_MATERIAL, UNIDADE_MEDIDA,
  QUANTIDADE, TOTAL_ITEM, VALOR_CONTABIL, CST_ICMS, CFOP, BASE_CALCULO_ICMS, ALIQUOTA_ICMS, VALOR_ICMS) VALUES
  (1, 7200001, 901, 1, '55', '1', '5001', 'KX1', '00', '2023-01-16', 'PE', 22, '101', 1000, 'UN', 10, 1000, 1000,
   '000', '6108', 1000, 12, 120),
  (1, 7200002, 902, 1, '55', '1', '5002', 'KX2', '00', '2023-01-17', 'MS', 21, '101', 1000, 'UN', 1, 100, 100,
   '000', '5101', 100, 17, 17),
  (1, 7200002, 902, 2, '55', '1', '5002', 'KX2', '00', '2023-01-17', 'MS', 21, '101', 1000, 'UN', 2, 200, 200,
   '000', '5101', 200, 17, 34),
  (1, 7200002, 902, 3, '55', '1', '5002', 'KX2', '00', '2023-01-17', 'MS', 21, '101', 1000, 'UN', 1, 100, 100,
   '060', '5405', 0, 0, 0),
  (1, 7200002, 902, 4, '55', '1', '5002', 'KX2', '00', '2023-01-17', 'MS', 21, '101', 1000, 'UN', 2, 200, 200,
   '040', '5101', 0, 0, 0),
  (1, 7200003, 903, 1, '55', '1', '5003', 'KX3', '02', '2023-01-18', 'MS', 24, '101', 1000, 'UN', 1, 100, 100,
   '000', '5101', 100, 17, 17),
  (1, 7200004, 904, 1, '55', '1', '5004', 'KX4', '04', '2023-01-18', 'MS', 24, '101', 1000, 'UN', 1, 100, 100,
   '000', '5101', 100, 17, 17),
  (1, 7200010, 910, 1, '55', '1', '5010', 'KX10', '05', '2023-01-18', 'MS', 24, '101', 1000, 'UN', 1, 100, 100,
   '000', '5101', 100, 17, 17),
  (1, 7200005, 915, 1, '65', '2', '6501', 'KX5', '00', '2023-01-19', 'MS', 21, '101', 1000, 'UN', 1, 50, 50,
   '000', '5102', 50, 17, 8.5),
  (1, 7200006, 906, 1, '59', '1', '5906', 'KX6', '00', '2023-01-20', 'MS', 21, '101', 1000, 'UN', 1, 10, 10,
   '041', '5102', 0, 0, 0),
  (1, 7200007, 907, 1, '01', 'U', '7007', NULL, '00', '2023-01-23', 'MS', 23, '101', 1000, 'UN', 3, 300, 300,
   '000', '5101', 300, 17, 51),
  (1, 7200008, 908, 1, '55', '1', '5008', 'KX8', '00', '2023-01-24', 'SP', 20, NULL, 2000, 'KG', 10, 60, 60,
   '000', '6202', 60, 12, 7.2),
  (1, 7200009, 909, 1, '55', '1', '5009', 'KX9', '00', '2023-01-25', NULL, NULL, NULL, 6000, NULL, 1, NULL, NULL,
   NULL, '5101', NULL, NULL, NULL),
  (1, 7200905, 905, 1, '55', '1', '905', 'K905', '00', '2022-12-20', 'MS', 31, NULL, 2000, 'KG', 1, 10, 10,
   '000', '5101', 10, 17, 1.7);
UPDATE "KORVA_FIS.V_NOTA_SAIDA_ICMS" SET REGISTRO_EFD = 'C100', GERAREGISTROITEM = 1, FORMA_PAGAMENTO = '0',
  MODALIDADE_FRETE = '9', VALOR_TOTAL = TOTAL_ITEM WHERE ID_NOTA_FISCAL > 7200000;
UPDATE "KORVA_FIS.V_NOTA_SAIDA_ICMS" SET TOTAL_FCP = 20, TOTAL_FCP_UF_DESTINO = 20, TOTAL_ICMS_UF_DESTINO = 80,
  TOTAL_ICMS_UF_REMETENTE = 0, ALIQUOTA_INTERNA_DESTINO = 18, CST_PIS = '01', BASE_CALCULO_PIS = 1000,
  ALIQUOTA_PIS = 1.65, VALOR_PIS = 16.5, CST_COFINS = '01', BASE_CALCULO_COFINS = 1000, ALIQUOTA_COFINS = 7.6,
  VALOR_COFINS = 76 WHERE ID_NOTA_FISCAL = 7200001;
UPDATE "KORVA_FIS.V_NOTA_SAIDA_ICMS" SET VALOR_TOTAL = 600, MODALIDADE_FRETE = '0',
  TOTAL_FCP = CASE ID_ITEM_NOTA WHEN 1 THEN 2 WHEN 2 THEN 4 WHEN 3 THEN 1.5 END,
  VALOR_FUNDERSUL = CASE ID_ITEM_NOTA WHEN 4 THEN 3 END WHERE ID_NOTA_FISCAL = 7200002;
UPDATE "KORVA_FIS.V_NOTA_SAIDA_ICMS" SET COD_AJUSTE_CREDITO_PRESUMIDO = 'MS10000001', ALIQUOTA_CREDITO_PRESUMIDO = 3,
  BASE_CREDITO_PRESUMIDO = TOTAL_ITEM, VALOR_CREDITO_PRESUMIDO = TOTAL_ITEM * 0.03
 WHERE ID_NOTA_FISCAL = 7200002 AND ID_ITEM_NOTA IN (1, 2);
UPDATE "KORVA_FIS.V_NOTA_SAIDA_ICMS" SET SITUACAO_NFE = 'C', OBSERVACOES = 'Cancelada' WHERE ID_NOTA_FISCAL = 7200003;
UPDATE "KORVA_FIS.V_NOTA_SAIDA_ICMS" SET MODALIDADE_FRETE = '1', OBSERVACOES = 'Consumidor final', VALOR_PIS = 0.83
 WHERE ID_NOTA_FISCAL = 7200005;
UPDATE "KORVA_FIS.V_NOTA_SAIDA_ICMS" SET OBSERVACOES = 'Cupom referenciado' WHERE ID_NOTA_FISCAL = 7200006;
UPDATE "KORVA_FIS.V_NOTA_SAIDA_ICMS" SET FORMA_PAGAMENTO = '1', MODALIDADE_FRETE = '1',
  OBSERVACOES = 'Entrega programada', ID_TRANSPORTADOR = 30, RAMO_ATIVIDADE = 'TRAN', CNPJ_EMPRESA = '88.999.000/0001-03',
  PLACA_VEICULO = 'ABC1D23', UF_VEICULO = 'MS', QUANTIDADE_VOLUMES = 2.5, PESO_BRUTO = 120.456, PESO_LIQUIDO = 100
 WHERE ID_NOTA_FISCAL = 7200007;
UPDATE "KORVA_FIS.V_NOTA_SAIDA_ICMS" SET FORMA_PAGAMENTO = '2', OBSERVACOES = 'Devolução de compra'
 WHERE ID_NOTA_FISCAL = 7200008;
UPDATE "KORVA_FIS.V_NOTA_SAIDA_ICMS" SET VALOR_TOTAL = NULL, FORMA_PAGAMENTO = NULL, MODALIDADE_FRETE = NULL,
  VALOR_DESCONTO = -5, OBSERVACOES = 'Texto | com barra' WHERE ID_NOTA_FISCAL = 7200009;

-- Equipment: a fiscal printer (2D), an NFC-e point of sale (65), a SAT (59).
INSERT INTO "KORVA_FIS.MODELO_DOCUMENTO_EFD" (ID_MODELO_DOCUMENTO_EFD, CODIGO, DESCRICAO) VALUES
  (1, '2D', 'Cupom fiscal'), (2, '65', 'NFC-e'), (3, '59', 'CF-e SAT');
INSERT INTO "KORVA_FIN.PDV" (SEQUENCIAL_PDV, CODIGO_EMPRESA, SERIE_NOTA, CODIGO_PDV, MODELO, NUMERO_SERIE,
  ID_MODELO_DOCUMENTO_EFD, SAT_NUMERO_SERIE_EQUIPAMENTO) VALUES
  (2, 1, 'ECF2', '001', 'MP-4000', 'BE0123456789', 1, NULL),
  (3, 1, 'NFC', '002', NULL, NULL, 2, NULL),
  (4, 1, 'SAT', '003', NULL, NULL, 3, '900001234567');
INSERT INTO "KORVA_NFE.NOTA_FISCAL" (ID_NOTA_FISCAL, CODIGO_EMPRESA, MODELO, SERIE, NUMERO, CHAVE_ACESSO, DATA_EMISSAO,
  SEQUENCIAL_PDV) VALUES
  (9700001, 1, '65', '2', '123', 'KNFCE', '2023-01-05', 3),
  (9700002, 1, '59', '1', '456789', 'KCFE', '2023-01-06', 4);
INSERT INTO "KORVA_MAT.NOTA_SAIDA" (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, ID_NOTA_FISCAL, ORIGEM, SEQUENCIAL_PDV,
  NUMERO_CUPOM, DATA_CUPOM, ID_NOTA_FISCAL_REFERENCIADA, ID_PEDIDO) VALUES
  (906, 1, 7200006, 'M', NULL, NULL, NULL, 9700002, NULL),
  (907, 1, 7200007, 'M', 2, '123', '2023-01-22', NULL, 1),
  (908, 1, 7200008, 'M', 3, NULL, NULL, 9700001, NULL);
INSERT INTO "KORVA_FIN.LOCAL_ENTREGA" (ID_LOCAL_ENTREGA, ID_ENTIDADE, CEP) VALUES (1, 23, '50030-230');
INSERT INTO "KORVA_VEN.PEDIDO" (ID_PEDIDO, CODIGO_EMPRESA, ID_ENTIDADE, ID_LOCAL_ENTREGA) VALUES (1, 1, 23, 1);
INSERT INTO "KORVA_FIN.TITULO_RECEBER" (ID_TITULO_RECEBER, CODIGO_EMPRESA, NUMERO_TITULO, SEQUENCIAL_ESPECIE,
  DATA_VENCIMENTO, VALOR) VALUES
  (11, 1, '7007/1', 1, '2023-02-23', 150), (12, 1, '7007/2', 1, '2023-03-23', 150);
INSERT INTO "KORVA_FIN.RELACIONAMENTO_TITULO_RECEBER" (SEQUENCIAL_NOTA_SAIDA, ID_TITULO_RECEBER) VALUES (907, 11), (907, 12);
INSERT INTO "KORVA_FIS.TRIBUTACAO_SAIDA" (ID_TRIBUTACAO_SAIDA, ID_NOTA_FISCAL, ID_ITEM_NOTA, TIPO_TRIBUTO, BASE_CALCULO,
  ALIQUOTA, VALOR) VALUES (1, 7200007, 1, 11, 300, 5, 15);
INSERT INTO "KORVA_NFE.NOTA_FISCAL_DEVOLUCAO" (ID_NOTA_FISCAL_DEVOLUCAO, CODIGO_EMPRESA, ID_NOTA_FISCAL,
  ID_NOTA_FISCAL_REFERENCIADA) VALUES (1, 1, 7200008, 7100001), (2, 1, 7200008, 7200905);
)SQL";

// Runs the export over a month that holds just the documents of kDocumentos, and offers
// documento() to cut one document's lines out of the written file. The tests below change a few
// rows with script(), call exporta() and compare text. Since SetUp rebuilds the data before each
// test, changes made by one test do not reach the next; several cases looped inside one test do
// share the database.
class BlocoC100Test : public Fixture017 {
protected:
    // Replaces the fixture's invoices by the ones of kDocumentos, keeping the rest of what
    // Fixture017 sets up, such as the companies and participants that the new documents refer to
    // by number.
    void SetUp() override
    {
        // The base set-up comes first: the deletions and insertions below need its tables, and
        // deleting before it ran would leave its own notes in the month.
        Fixture017::SetUp();
        // The fixture's own notes stand for block 0; this block's documents are the ones below.
        script(QStringLiteral(R"(DELETE FROM "KORVA_FIS.V_NOTA_ENTRADA_ICMS"; DELETE FROM "KORVA_FIS.V_NOTA_SAIDA_ICMS";
                                 DELETE FROM "KORVA_MAT.NOTA_ENTRADA_DOCUMENTOS"; DELETE FROM "KORVA_FIS.OBSERVACAO_LIVRO";)"));
        // Read as UTF-8 because the observations carry accents that come back in the expected C110
        // and C195 lines. The order inside the script counts too: a blanket UPDATE gives the
        // entries above 7100000 their defaults, such as VALOR_TOTAL 20, and the later ones
        // override it per note, such as 1100 for note 7100001. Moved to the end, the blanket one
        // would overwrite those amounts.
        script(QString::fromUtf8(kDocumentos));
    }

    // The query plan of a statement, one step a line.
    QString plano(const QByteArray& sql)
    {
        sqlite3_stmt* stmt = nullptr;
        QString out;
        // On a statement SQLite can't prepare, its error message is returned in place of the plan,
        // so the text streamed into a failed expectation still says something. SQLite sets the
        // statement to null when preparing fails, so this early return has nothing to finalize.
        // Parameters stay unbound, which is enough here since EXPLAIN QUERY PLAN describes the
        // statement without running it.
        if (sqlite3_prepare_v2(handle(), ("EXPLAIN QUERY PLAN " + sql).constData(), -1, &stmt, nullptr) != SQLITE_OK)
            return QString::fromUtf8(sqlite3_errmsg(handle()));
        // A row of EXPLAIN QUERY PLAN has the columns id, parent, an unused one and detail. Column
        // 3 is the readable step, such as a SCAN or a SEARCH with the index it uses.
        while (sqlite3_step(stmt) == SQLITE_ROW)
            out += QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 3))) + u'\n';
        sqlite3_finalize(stmt);
        return out;
    }


    // The C100 line of the document numbered numDoc and the family lines under it.
    static QStringList documento(const QStringList& arquivo, const QString& numDoc)
    {
        // Walks the file once, collecting lines from the wanted C100 up to the next C100 or the
        // first register outside the family. It relies on the file's order, in which the child
        // lines follow their C100 directly. The C100 line itself is included, because the flag is
        // set before the line is tested for adding.
        QStringList out;
        // True while the walk is under the wanted document. Family lines met before it belong to
        // other documents and are passed over.
        bool dentro = false;
        for (const QString& l : arquivo) {
            const QString r = reg(l);
            if (r == QStringLiteral("C100")) {
                // A second C100 while inside means the wanted document is complete. Should two
                // documents carry the same number, the first one in the file is the one returned.
                if (dentro)
                    break;
                // Field 8 of C100 is the document number: in "|C100|0|1|20|55|00|001|1001|" the
                // sections run C100, 0, 1, 20, 55, 00, 001, 1001. The comparison is of whole text,
                // so 500 does not match 5001.
                dentro = l.section(u'|', 8, 8) == numDoc;
            } else if (!kCampos.contains(r)) {
                // A register outside kCampos ends the document too. This is what stops the last
                // document of the block from running on into the lines that close block C and the
                // blocks after it.
                if (dentro)
                    break;
                continue;
            }
            if (dentro)
                out << l;
        }
        // Empty when no C100 carries the number. The cases of the denied note 5004 and the voided
        // note 5010 expect exactly that.
        return out;
    }
};

// One expected document: DocumentoC100 exports the month, cuts out the document by numDoc and
// compares it with linhas. The rows that lead to these lines stand in kDocumentos, so a change to
// a note there usually means a change to its case here.
struct Documento {
    // Also becomes the googletest name of the case through the name generator at the end of the
    // list, so it has to be unique within the suite and made of ASCII letters and digits.
    const char* nome;
    // The number as the file writes it in field 8, not the ID_NOTA_FISCAL or SEQUENCIAL_NOTA of
    // the database: note 7200006 with sequence 906 is looked up as 5906.
    const char* numDoc;
    // The full lines in file order, compared as text. For 5002, rows 1 and 2 share CST 000, CFOP
    // 5101 and rate 17, so one C190 carries 100 + 200 = 300,00 with ICMS 17 + 34 = 51,00, and the
    // C191 under it 2 + 4 = 6,00 of FCP. Row 3, with CST 060, gives its own C190 of 100,00 and its
    // 1.5 of FCP in the last field of C191. An empty list means the document has no C100 at all.
    QStringList linhas;
};

// googletest finds this overload through the argument's type and uses it to print the parameter in
// failure messages. Without it the struct would be shown as raw bytes.
void PrintTo(const Documento& d, std::ostream* os)
{
    *os << d.nome;
}

// Joins the fixture's database with the parameter, so a case of the list below starts from a
// freshly filled month and makes a full export of its own.
class DocumentoC100 : public BlocoC100Test, public ::testing::WithParamInterface<Documento> {};

// Compares the complete list rather than looking for single lines, so an extra line, a missing one
// and a wrong order fail alike. This is how the cases also state what is not written, such as the
// C170 lines of an NF-e of the company's own issue.
TEST_P(DocumentoC100, WritesItsLinesUnderItsC100)
{
    // The number is plain ASCII digits, so reading it as Latin-1 is exact. The expected lines are
    // QStrings already and keep their accents.
    EXPECT_EQ(documento(exporta(), QString::fromLatin1(GetParam().numDoc)), GetParam().linhas);
}

// An NF-e of the company's own issue has no C170 lines (no C176 to stand
// beside): its item rows are summed in C190 alone.
INSTANTIATE_TEST_SUITE_P(
    Janeiro, DocumentoC100,
    ::testing::Values(
        // Two CST groups; the DIFAL adjustment (code cut to 10) follows the first
        // observation only, which is the DIFAL text by the observations' order.
        Documento{"EntradaComDifalEDuasObservacoes",
                  "1001",
                  {QStringLiteral("|C100|0|1|20|55|00|001|1001|KE1|03012023|05012023|1100,00|1|0,00|0,00|1100,00|1|100,00|"
                                  "0,00|0,00|650,00|78,00|0,00|0,00|0,00|16,50|76,00|0,00|0,00|"),
                   QStringLiteral("|C110|100001|Compra conforme pedido 55|"),
                   QStringLiteral("|C170|1|M2000|Embalagem cartonada|100,12300|KG|600,00|0,00|1|000|2101|2101|650,00|"
                                  "12,00|78,00|0,00|0,00|0,00|0|49||0,00|0,00|0,00|50|600,00|1,6500|||9,90|50|600,00|"
                                  "7,6000|||45,60||0,00|"),
                   QStringLiteral("|C170|2|M4000|Fita adesiva|5,00000|PC|400,00|0,00|1|090|2556|2556|0,00|0,00|0,00|"
                                  "0,00|0,00|0,00|0|49||0,00|0,00|0,00|50|400,00|1,6500|||6,60|50|400,00|7,6000|||30,40||"
                                  "0,00|"),
                   QStringLiteral("|C190|000|2101|12,00|650,00|650,00|78,00|0,00|0,00|0,00|0,00||"),
                   QStringLiteral("|C190|090|2556|0,00|450,00|0,00|0,00|0,00|0,00|0,00|0,00||"),
                   QStringLiteral("|C195|000101|Dif. Aliquota no vr de 27,00|"),
                   QStringLiteral("|C197|MS70000001||M4000|450,00|6,00|27,00|0,00|"),
                   QStringLiteral("|C197|MS70000001|CRÉDITO PRESUMIDO||400,00|5,00|20,00|0,00|"),
                   QStringLiteral("|C195|000100|Outra observação|")}},
        // One line for the document although one row is desonerated under a
        // special regime and the other is not; VL_DOC sums VALOR_CONTABIL.
        Documento{"EntradaDesoneradaEmParte",
                  "2002",
                  {QStringLiteral("|C100|0|1|23|55|00|003|2002|KE2|09012023|10012023|536,00|0|0,00|0,00|500,00|9|0,00|"
                                  "0,00|0,00|200,00|34,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|"),
                   QStringLiteral("|C170|1|M3000|Detergente neutro|3,00000|UN|300,00|0,00|1|090|1101|1101|0,00|0,00|"
                                  "0,00|0,00|0,00|0,00|")
                       + kSemTributos,
                   QStringLiteral("|C170|2|M3000|Detergente neutro|2,00000|UN|200,00|0,00|1|000|1101|1101|200,00|"
                                  "17,00|34,00|0,00|0,00|0,00|")
                       + kSemTributos,
                   QStringLiteral("|C190|000|1101|17,00|200,00|200,00|34,00|0,00|0,00|0,00|0,00||"),
                   QStringLiteral("|C190|090|1101|0,00|336,00|0,00|0,00|0,00|0,00|36,00|0,00||")}},
        // Two observations in one C110 line (one line per COD_INF), the
        // referenced documents under it.
        Documento{"EntradaComReferencias",
                  "3003",
                  {QStringLiteral("|C100|0|1|20|55|00|001|3003|KE3|11012023|12012023|20,00|0|0,00|0,00|20,00|9|0,00|"
                                  "0,00|0,00|20,00|2,40|0,00|0,00|0,00|0,00|0,00|0,00|0,00|"),
                   QStringLiteral("|C110|100003|Devolução parcial; Ref. NF 900|"),
                   QStringLiteral("|C113|1|0|31|55|1||905|20122022|K905|"),
                   QStringLiteral("|C113|0|1|31|01|A||123456789|15112022||"),
                   QStringLiteral("|C113|0|1|31|55|1||807|28122022|K807|"),
                   QStringLiteral("|C113|0|1|20|04|1||77|02012023||"),
                   QStringLiteral("|C113|0|0|20|55|2||79|03012023|KP3|"),
                   QStringLiteral("|C170|1|M2000|Embalagem cartonada|1,00000|KG|10,00|0,00|1|000|2101|2101|10,00|12,00|"
                                  "1,20|0,00|0,00|0,00|")
                       + kSemTributos,
                   QStringLiteral("|C170|2|M2000|Embalagem cartonada|1,00000|KG|10,00|0,00|1|000|2101|2101|10,00|12,00|"
                                  "1,20|0,00|0,00|0,00|")
                       + kSemTributos,
                   QStringLiteral("|C190|000|2101|12,00|20,00|20,00|2,40|0,00|0,00|0,00|0,00||")}},
        // Import declaration; the title's instalment due before the note's
        // date is paid by an advance: due on the note's date.
        Documento{"ImportacaoComAdiantamento",
                  "4004",
                  {QStringLiteral("|C100|0|1|20|01|00|1|4004||24012023|25012023|1000,00|1|0,00|0,00|1000,00|0|0,00|"
                                  "0,00|0,00|1000,00|120,00|0,00|0,00|0,00|21,00|96,50|0,00|0,00|"),
                   QStringLiteral("|C120|0|2312345678|21,00|96,50||"),
                   QStringLiteral("|C140|1|99|Boleto|4004-A|1|1000,00|"), QStringLiteral("|C141|1|24012023|1000,00|"),
                   QStringLiteral("|C170|1|M2000|Embalagem cartonada|50,00000|KG|1000,00|0,00|1|100|3101|3101|1000,00|"
                                  "12,00|120,00|0,00|0,00|0,00|0|||0,00|0,00|0,00||0,00|0,0000|||21,00||0,00|0,0000|||"
                                  "96,50||0,00|"),
                   QStringLiteral("|C190|100|3101|12,00|1000,00|1000,00|120,00|0,00|0,00|0,00|0,00||")}},
        // The destination state's shares in C101; its FCP gives no C191.
        Documento{"SaidaInterestadualAConsumidor",
                  "5001",
                  {QStringLiteral("|C100|1|0|22|55|00|001|5001|KX1|16012023|16012023|1000,00|0|0,00|0,00|1000,00|9|0,00|"
                                  "0,00|0,00|1000,00|120,00|0,00|0,00|0,00|16,50|76,00|0,00|0,00|"),
                   QStringLiteral("|C101|20,00|80,00|0,00|"),
                   QStringLiteral("|C190|000|6108|12,00|1000,00|1000,00|120,00|0,00|0,00|0,00|0,00||")}},
        // Each C190 group gets one C191 with its own rows' FCP, by its CST; the
        // presumed credit grouped by code and rate, the FUNDERSUL per row.
        Documento{"SaidaComFcpEmDoisGrupos",
                  "5002",
                  {QStringLiteral("|C100|1|0|21|55|00|001|5002|KX2|17012023|17012023|600,00|0|0,00|0,00|600,00|0|0,00|"
                                  "0,00|0,00|300,00|51,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|"),
                   QStringLiteral("|C190|000|5101|17,00|300,00|300,00|51,00|0,00|0,00|0,00|0,00||"),
                   QStringLiteral("|C191|6,00|0,00|0,00|"),
                   QStringLiteral("|C190|040|5101|0,00|200,00|0,00|0,00|0,00|0,00|0,00|0,00||"),
                   QStringLiteral("|C190|060|5405|0,00|100,00|0,00|0,00|0,00|0,00|0,00|0,00||"),
                   QStringLiteral("|C191|0,00|0,00|1,50|"),
                   QStringLiteral("|C195|000200|Recolhimento da contribuição destinada ao FUNDERSUL|"),
                   QStringLiteral("|C197|MS10000001|CRÉDITO PRESUMIDO||300,00|3,00|9,00|0,00|"),
                   QStringLiteral("|C197|MS70000002||101|0,00|0,00|3,00|0,00|")}},
        // Identification and key only; no observation, item or summary.
        Documento{"Cancelada",
                  "5003",
                  {QStringLiteral("|C100|1|0||55|02|001|5003|KX3|") + QStringLiteral("|").repeated(20)}},
        Documento{"Denegada", "5004", {}}, Documento{"Inutilizada", "5010", {}},
        // No participant, ST, IPI, PIS or COFINS, freight "9"; no observation or item lines.
        Documento{"NfcE",
                  "6501",
                  {QStringLiteral("|C100|1|0||65|00|002|6501|KX5|19012023|19012023|50,00|0|0,00|0,00|50,00|9|0,00|0,00|"
                                  "0,00|50,00|8,50||||||||"),
                   QStringLiteral("|C190|000|5102|17,00|50,00|50,00|8,50|0,00|0,00|0,00|0,00||")}},
        // Written as model 55, with its key; the CF-e it refers to in C116.
        Documento{"Modelo59ComoModelo55",
                  "5906",
                  {QStringLiteral("|C100|1|0|21|55|00|001|5906|KX6|20012023|20012023|10,00|0|0,00|0,00|10,00|9|0,00|"
                                  "0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|"),
                   QStringLiteral("|C110|200006|Cupom referenciado|"),
                   QStringLiteral("|C116|59|900001234||456789|06012023|"),
                   QStringLiteral("|C190|041|5102|0,00|10,00|0,00|0,00|0,00|0,00|0,00|0,00||")}},
        // The first of two titles with its instalment; carriage; the coupon
        // it replaces; collection and delivery; ISSQN.
        Documento{"Modelo01ComTitulos",
                  "7007",
                  {QStringLiteral("|C100|1|0|23|01|00|U|7007||23012023|23012023|300,00|1|0,00|0,00|300,00|1|0,00|0,00|"
                                  "0,00|300,00|51,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|"),
                   QStringLiteral("|C110|200007|Entrega programada|"),
                   QStringLiteral("|C114|2D|BE0123456789|001|123|22012023|"),
                   QStringLiteral("|C115|0|11222333000181|280405383||5002704|66777888000181|280405384||2611606|"),
                   QStringLiteral("|C130|300,00|300,00|15,00|0,00|0,00|0,00|0,00|"),
                   QStringLiteral("|C140|0|00|Duplicata|7007/1|1|150,00|"),
                   QStringLiteral("|C141|1|23022023|150,00|"), QStringLiteral("|C160|30|ABC1D23|3|120,45|100,00|MS|"),
                   kLeite + QStringLiteral("3,00000|UN|300,00|0,00|1|000|5101|5101|300,00|17,00|51,00|0,00|0,00|0,00|")
                       + kSemTributos,
                   QStringLiteral("|C172|0,00|0,00|0,00|"),
                   QStringLiteral("|C190|000|5101|17,00|300,00|300,00|51,00|0,00|0,00|0,00|0,00||")}},
        // A return: the entry and the exit it gives back, the NFC-e it refers
        // to (the NFC-e point of sale gives no C114).
        Documento{"DevolucaoComReferencias",
                  "5008",
                  {QStringLiteral("|C100|1|0|20|55|00|001|5008|KX8|24012023|24012023|60,00|2|0,00|0,00|60,00|9|0,00|0,00|"
                                  "0,00|60,00|7,20|0,00|0,00|0,00|0,00|0,00|0,00|0,00|"),
                   QStringLiteral("|C110|200008|Devolução de compra|"),
                   QStringLiteral("|C113|0|1|20|55|1||1001|03012023|KE1|"),
                   QStringLiteral("|C113|1|0|31|55|1||905|20122022|K905|"),
                   QStringLiteral("|C113|1|0||65|2||123|05012023|KNFCE|"),
                   QStringLiteral("|C190|000|6202|12,00|60,00|60,00|7,20|0,00|0,00|0,00|0,00||")}},
        // Null amounts as 0, a negative discount as it is, no participant, an
        // item without unit and a "|" in a text: every field in its place.
        Documento{"DadosIncompletos",
                  "5009",
                  {QStringLiteral("|C100|1|0||55|00|001|5009|KX9|25012023|25012023|0,00||-5,00|0,00|0,00||0,00|0,00|"
                                  "0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|"),
                   QStringLiteral("|C110|200009|Texto   com barra|"),
                   QStringLiteral("|C190||5101|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00||")}}),
    [](const ::testing::TestParamInfo<Documento>& i) { return std::string(i.param.nome); });

// Checks the shape of the family across the whole file, where the cases above look at one document
// at a time: the field count of its lines, and which documents appear in which order.
TEST_F(BlocoC100Test, DocumentsInFileOrderEveryLineWithItsFields)
{
    const QStringList got = exporta();
    // The document numbers as they appear. Besides the exit of December, the two entries of 2022
    // (806 and 807) are left out, although C113 lines name them. Numbers 5004 and 5010 are missing
    // because notes with COD_SIT 04 and 05 give no lines, while the cancelled 5003 keeps its C100.
    QStringList ordem;
    for (const QString& l : got) {
        if (kCampos.contains(reg(l))) {
            // A line has a bar before its first field and one after each field, so n fields make n
            // + 1 bars: "|C101|20,00|80,00|0,00|" has 5 bars and 4 fields, REG counted. An
            // unescaped bar inside a text would raise the count, which is why note 5009 carries
            // 'Texto | com barra' and its C110 is expected with a space in the bar's place.
            EXPECT_EQ(l.count(u'|') - 1, kCampos.value(reg(l))) << l.toStdString();
        }
        if (reg(l) == QStringLiteral("C100"))
            ordem << l.section(u'|', 8, 8);
    }
    // Entries by entry date, then exits by emission date; December's exit is out.
    EXPECT_EQ(ordem, (QStringList{QStringLiteral("1001"), QStringLiteral("2002"), QStringLiteral("3003"),
                                  QStringLiteral("4004"), QStringLiteral("5001"), QStringLiteral("5002"),
                                  QStringLiteral("5003"), QStringLiteral("6501"), QStringLiteral("5906"),
                                  QStringLiteral("7007"), QStringLiteral("5008"), QStringLiteral("5009")}));
    // Indicator 0 in C001 says the block has data. The test on block 9 below covers the opposite
    // value, 1, for a month without documents.
    EXPECT_TRUE(got.contains(QStringLiteral("|C001|0|")));
}

// C190's C191 lines are the layout's: a layout without C191 writes the FCP
// groups' C190 lines alone, one with its own C191 query writes its lines.
TEST_F(BlocoC100Test, C191FollowsTheLayout)
{
    // The document as the unchanged layout writes it. The expectations of both cases are built
    // from it, so lines other than C191 have to stay exactly as they were.
    const QStringList c017 = documento(exporta(), QStringLiteral("5002"));
    // Stops the test here if the starting point is wrong: the replacement below pairs the two C191
    // lines of 5002 with the two of the second case, one by one.
    ASSERT_EQ(c017.filter(QStringLiteral("|C191|")).size(), 2);
    // A case is a change to the layout plus the C191 lines expected in place of the original two.
    // The changes are held as std::function because the second one captures the fixture, which a
    // plain function pointer could not do.
    const struct {
        const char* nome;
        std::function<void(efd::LayoutDef&)> patch;
        QStringList c191;
    } casos[] = {
        {"removed",
         [](efd::LayoutDef& l) { EXPECT_TRUE(l.remove({QStringLiteral("C191")}, efd::LayoutDef::Removal::Register)); },
         {}},
        {"own query",
         [this](efd::LayoutDef& l) {
             // The query adds 0.25 to the FCP amount it is given, so its lines can't be mistaken
             // for those of the layout's own query. The groups of 5002 have 6.00 and 1.50, which
             // makes 6,25 and 1,75, both in the first amount field since this SELECT does not look
             // at the CST. It has no condition either, so the two expected lines also show that
             // the group of CST 040, which has no FCP, gets none.
             consultaDeTeste(QStringLiteral("Q_RegistroC191_Teste"),
                             "SELECT :FCP_GRUPO + 0.25 VL_FCP_OP, 0 VL_FCP_ST, 0 VL_FCP_RET");
             // Just the query name of the C191 entry changes; its fields and its place under C190
             // remain, so the columns the test query returns carry the names VL_FCP_OP, VL_FCP_ST
             // and VL_FCP_RET.
             l.find(QStringLiteral("C191"))->query = QStringLiteral("Q_RegistroC191_Teste");
         },
         {QStringLiteral("|C191|6,25|0,00|0,00|"), QStringLiteral("|C191|1,75|0,00|0,00|")}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // A new layout is made for each case, because the patch changes it in place and the
        // removal of C191 would otherwise carry over into the second case, where find() has to
        // return its entry.
        efd::LayoutDef l = leiauteDeTeste();
        c.patch(l);
        const QStringList got = exporta(l, params(QStringLiteral("efd900.txt")));
        QStringList esperado;
        // Index of the next replacement line. It moves forward when a C191 of the original
        // document is met, so the replacements land under the same C190 lines as the ones they
        // stand for.
        qsizetype proxima = 0;
        // Copies the original document, swapping each C191 for the next expected one and dropping
        // it when none is left. With the register removed the list is empty, both C191 lines
        // vanish and the C190 lines stay; with the test query the two lines become 6,25 and 1,75
        // in the same places.
        for (const QString& linha : c017)
            if (reg(linha) != QLatin1String("C191"))
                esperado << linha;
            else if (proxima < c.c191.size())
                esperado << c.c191[proxima++];
        EXPECT_EQ(documento(got, QStringLiteral("5002")), esperado);
        // The count block 9 declares for the whole file can be compared with this one document's
        // lines because 5002 is the one document of the month that gives C191. A case that adds
        // FCP to another document would break that equality.
        EXPECT_EQ(declarado(got, QStringLiteral("C191")), c.c191.size());
    }
}

// Block 9 declares what was written; key 2 holds every register of the
// family once C100 had a document, and none of them when it had none.
TEST_F(BlocoC100Test, Block9AndKey2CountTheFamily)
{
    // A case runs its SQL, exports, and compares three tallies: the lines found in the file, the
    // 9900 lines and the rows of key 2. The value registros is how many family registers key 2
    // must hold: 18, the number of entries in kCampos, or none. A register added to kCampos has to
    // raise the 18 too.
    struct Caso {
        const char* nome;
        const char* sql;
        int registros;
    } casos[] = {
        {"ComDocumentos", "", 18},
        {"SemDocumentos",
         R"(DELETE FROM "KORVA_FIS.V_NOTA_ENTRADA_ICMS"; DELETE FROM "KORVA_FIS.V_NOTA_SAIDA_ICMS";)", 0},
    };
    // Both cases work on the same database and nothing restores it between them, so the one that
    // deletes the documents has to stay last. The empty SQL of the first leaves the month as SetUp
    // made it.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        script(QString::fromLatin1(c.sql));
        const QStringList got = exporta();
        // Counts the written lines by register, over the whole file and not just the family. The
        // other tallies are measured against these numbers, which come from the text itself.
        QHash<QString, int> escritas;
        for (const QString& l : got)
            ++escritas[reg(l)];
        // Goes through the registers of the layout rather than those found in the file, so a
        // register without lines is looked at as well.
        for (auto it = kCampos.begin(); it != kCampos.end(); ++it) {
            const QString declarada = QStringLiteral("|9900|%1|%2|").arg(it.key()).arg(escritas.value(it.key()));
            // One expectation covers both sides. With 2 lines written, "|9900|C191|2|" must be
            // there; with none, a line declaring the register with 0 must not be there, since
            // block 9 lists just the registers that occur.
            EXPECT_EQ(got.contains(declarada), escritas.value(it.key()) > 0) << declarada.toStdString();
        }
        // The family's rows of key 2. Unlike lines of the file these texts have no leading bar:
        // section 0 is the register and section 1 its count, so reg() can't be used on them. Rows
        // of other registers under the same key are skipped.
        QStringList familia;
        for (const QString& s : scratch(efd::ChaveContagem))
            if (kCampos.contains(s.section(u'|', 0, 0)))
                familia << s;
        EXPECT_EQ(familia.size(), c.registros) << familia.join(u' ').toStdString();
        // Each remaining count has to equal the number of lines in the file. For the month without
        // documents the list is empty and this loop checks nothing, so the size check above
        // carries that case.
        for (const QString& s : familia)
            EXPECT_EQ(s.section(u'|', 1, 1).toInt(), escritas.value(s.section(u'|', 0, 0))) << s.toStdString();
        // C990 counts C001, the block's lines and itself.
        int bloco = 0;
        // Matching the start "|C" takes in the opening and closing lines of the block, but not the
        // lines "|9900|C100|..." of block 9, which begin with "|9".
        for (const QString& l : got)
            bloco += l.startsWith(QStringLiteral("|C")) ? 1 : 0;
        EXPECT_TRUE(got.contains(QStringLiteral("|C990|%1|").arg(bloco))) << bloco;
        // C001 must carry indicator 1 exactly when the month has no documents; comparing the two
        // booleans also fails a file that says the block is empty while it has C100 lines.
        EXPECT_EQ(got.contains(QStringLiteral("|C001|1|")), c.registros == 0);
    }
}

// The carriers of C160 and the participants of the documents C113 names reach
// 0150; a company carrying its own goods, a document of a model without C160
// (an NF-e), or a document whose references stand under no C110 line, adds
// none. C160: the line expected under the carrier's document, none if empty.
struct Participantes {
    // Used as the test name of the case, so unique and in ASCII letters.
    const char* nome;
    // Run after SetUp and before the export; empty leaves the documents of kDocumentos as they
    // are.
    const char* sql;
    // Whether entity 30, the carrier of note 7007, must be in key 13 and have a 0150 line.
    bool transportador;
    // Whether entity 31 must be there too. No document of January has it as participant; it
    // belongs to the older notes 806, 807 and 905, so a C113 line is its way into 0150.
    bool referenciado;
    // The default is the line of the unchanged note 7007. It also shows how the amounts are
    // written: 2.5 volumes give 3, while the gross weight 120.456 is cut to 120,45 and not rounded
    // up.
    const char* c160 = "|C160|30|ABC1D23|3|120,45|100,00|MS|";
};

// Prints the case by its name in failure messages, as for Documento above.
void PrintTo(const Participantes& p, std::ostream* os)
{
    *os << p.nome;
}

// Gives each of these cases its own fresh month, so the UPDATE and DELETE statements of one case
// do not reach another.
class ParticipantesC100 : public BlocoC100Test, public ::testing::WithParamInterface<Participantes> {};

// Follows a participant through the two places it must show up in: key 13, where the run gathers
// the participants, and the 0150 lines of the file. Checking both tells a code that was not
// gathered from one that was gathered but not written.
TEST_P(ParticipantesC100, ReachBlock0OnlyWhenTheirLinesAreWritten)
{
    const Participantes& c = GetParam();
    script(QString::fromLatin1(c.sql));
    const QStringList got = exporta();
    // A row of key 13 has an empty text column and the entity's number after the bar, so entity 30
    // reads "|30". QStringList::contains compares whole elements, which keeps "|30" from matching
    // a longer number such as "|300".
    const QStringList chave13 = scratch(efd::ChaveParticipantes);
    EXPECT_EQ(chave13.contains(QStringLiteral("|30")), c.transportador) << chave13.join(u' ').toStdString();
    EXPECT_EQ(chave13.contains(QStringLiteral("|31")), c.referenciado) << chave13.join(u' ').toStdString();
    // The lines are matched by the beginning of the name as well as the code, so a 0150 line with
    // the right code but another participant's data does not count as found.
    bool linha30 = false;
    bool linha31 = false;
    for (const QString& l : got) {
        linha30 = linha30 || l.startsWith(QStringLiteral("|0150|30|Transportes"));
        linha31 = linha31 || l.startsWith(QStringLiteral("|0150|31|Fornecedor Antigo"));
    }
    EXPECT_EQ(linha30, c.transportador);
    EXPECT_EQ(linha31, c.referenciado);
    // The carrier's line is looked for under its own document, 7007, so a C160 written under
    // another C100 fails the case.
    const QStringList x7 = documento(got, QStringLiteral("7007"));
    QStringList c160;
    for (const QString& l : x7)
        if (l.startsWith(QStringLiteral("|C160|")))
            c160 << l;
    // The first character of c160 tells an expected line from none: for the NF-e case the text is
    // empty, the character is the terminating zero and the expected list is empty. On failure the
    // whole document is printed, since a missing C160 is easier to explain beside its sibling
    // lines.
    EXPECT_EQ(c160, *c.c160 ? QStringList{QString::fromLatin1(c.c160)} : QStringList{}) << x7.join(u'\n').toStdString();
}

// In TransporteProprio the carrier's CNPJ becomes the company's own: C160 is still written, with
// an empty participant, so entity 30 is not needed. Model 04 keeps the line and model 55 has none.
// ReferenciasSemC110 empties the observations of 3003 and 5008 while the settlement of 807 and the
// return of 905 still point to entity 31, so its absence comes from the missing C110 lines and not
// from missing references.
INSTANTIATE_TEST_SUITE_P(
    Janeiro, ParticipantesC100,
    ::testing::Values(
        Participantes{"TodosComLinha", "", true, true},
        Participantes{"TransporteProprio",
                      R"(UPDATE "KORVA_FIS.V_NOTA_SAIDA_ICMS" SET CNPJ_EMPRESA = '11.222.333/0001-81'
                          WHERE ID_NOTA_FISCAL = 7200007)",
                      false, true, "|C160||ABC1D23|3|120,45|100,00|MS|"},
        Participantes{"NotaAvulsaModelo04",
                      R"(UPDATE "KORVA_FIS.V_NOTA_SAIDA_ICMS" SET MODELO = '04' WHERE ID_NOTA_FISCAL = 7200007)",
                      true, true},
        Participantes{"NotaEletronicaSemC160",
                      R"(UPDATE "KORVA_FIS.V_NOTA_SAIDA_ICMS" SET MODELO = '55' WHERE ID_NOTA_FISCAL = 7200007)",
                      false, true, ""},
        Participantes{"ReferenciasSemC110",
                      R"(UPDATE "KORVA_FIS.V_NOTA_ENTRADA_ICMS" SET OBSERVACOES = NULL WHERE ID_NOTA_FISCAL = 7100003;
                         UPDATE "KORVA_FIS.V_NOTA_SAIDA_ICMS" SET OBSERVACOES = NULL WHERE ID_NOTA_FISCAL = 7200008;
                         DELETE FROM "KORVA_MAT.NOTA_ENTRADA_DOCUMENTOS" WHERE SEQUENCIAL_NOTA_ENTRADA = 803;)",
                      true, false}),
    [](const ::testing::TestParamInfo<Participantes>& i) { return std::string(i.param.nome); });

// The presumed-credit adjustments follow the assessment's switch; the DIFAL
// and FUNDERSUL ones do not.
TEST_F(BlocoC100Test, PresumedCreditAdjustmentsOnlyWithTheAssessmentsSwitch)
{
    // The switch is written explicitly for both values, so neither pass depends on what the
    // fixture or the previous pass left there.
    for (const int chave : {1, 0}) {
        SCOPED_TRACE(chave);
        script(QStringLiteral(
                   R"(UPDATE "KORVA_FIS.APURACAO_ICMS" SET GERA_REGISTRO_C197 = %1 WHERE ID_APURACAO_ICMS = 100)")
                   .arg(chave));
        // Collects the adjustment code and the text after it, sections 2 and 3, in file order over
        // all documents. The code alone would not do: under document 1001 the DIFAL line and the
        // presumed-credit line share MS70000001, and the text is what separates "MS70000001|" from
        // "MS70000001|CRÉDITO PRESUMIDO".
        QStringList c197;
        for (const QString& l : exporta())
            if (reg(l) == QStringLiteral("C197"))
                c197 << l.section(u'|', 2, 3);
        // What stays with the switch off: the DIFAL of document 1001 and the FUNDERSUL of document
        // 5002, both with an empty text.
        QStringList esperadas = {QStringLiteral("MS70000001|"), QStringLiteral("MS70000002|")};
        // With the switch on, each of the two documents gains one line. In 1001 it follows the
        // DIFAL line; in 5002 it precedes the FUNDERSUL one, so the order of the list matters here
        // as well.
        if (chave == 1)
            esperadas = QStringList{QStringLiteral("MS70000001|"), QStringLiteral("MS70000001|CRÉDITO PRESUMIDO"),
                                    QStringLiteral("MS10000001|CRÉDITO PRESUMIDO"), QStringLiteral("MS70000002|")};
        EXPECT_EQ(c197, esperadas);
    }
}

// Two equal DIFAL rows of one item are both counted: one line per code,
// item and rate with their sum.
TEST_F(BlocoC100Test, EqualAdjustmentRowsAreSummedNotMerged)
{
    // Copies the row of material 4000 with all its columns, item number included, so the two rows
    // can't be told apart. A query that removed duplicates would still give 450,00 and 27,00.
    script(QStringLiteral(R"(
        INSERT INTO "KORVA_FIS.V_NOTA_ENTRADA_ICMS"
        SELECT * FROM "KORVA_FIS.V_NOTA_ENTRADA_ICMS" WHERE NUMERO = '1001' AND CODIGO_MATERIAL = 4000;
    )"));
    // The filter on item M4000 leaves out the presumed-credit line of the same document, whose
    // item field is empty.
    QStringList c197;
    for (const QString& l : exporta())
        if (reg(l) == QStringLiteral("C197") && l.contains(QStringLiteral("|M4000|")))
            c197 << l;
    // The sums are 450 + 450 = 900,00 for the base and 27 + 27 = 54,00 for the value; the rate
    // stays at 6,00 because it is part of the grouping and is not added up.
    EXPECT_EQ(c197, QStringList{QStringLiteral("|C197|MS70000001||M4000|900,00|6,00|54,00|0,00|")});
}

// Faulty document data: no line its totals count is dropped, no code is
// written that block 0 does not declare, and each case is recorded (key 21:
// register, field, problem, document, value).
struct DadoFalho {
    // Name of the case in the test's title, unique within the list.
    const char* nome;
    // Changes rows behind document 1001, the one whose lines the test reads, before the export.
    const char* sql;
    // Compared as a whole line, so it pins the other fields of the line along with the faulty one.
    const char* linha;    // a line of the document as written
    // Searched as a part of a line. Codes are given with their bars, as in "|999999|", so that the
    // same digits inside a longer field do not count.
    const char* ausente;  // text no line of the document holds
    // Must match a record exactly, including a last tab with nothing after it where the value is
    // empty, as for a missing quantity or unit.
    const char* problema; // the record, tab-separated
};

// A case whose document keeps its lines: its C190 of purchases stands as the
// fixture has it, and only the record tells what is wrong.
DadoFalho registrado(const char* nome, const char* sql, const char* problema)
{
    // The line is the C190 of row 1, the purchase of material 2000, whose amounts the SQL of these
    // cases leaves alone. The character "\x01" stands for "nothing to look for": no written line
    // has it, so the search for forbidden text passes. An empty text would not do, since
    // contains() finds it in every line.
    return {nome, sql, "|C190|000|2101|12,00|650,00|650,00|78,00|0,00|0,00|0,00|0,00||", "\x01", problema};
}

// Runs each faulty case on its own copy of the month, so the key 21 records read at the end come
// from that case's export.
class DocumentoFalho : public BlocoC100Test, public ::testing::WithParamInterface<DadoFalho> {};

// Looks at a faulty document from three sides: the expected line is there, the forbidden text is
// not, and the problem was recorded. Together they show that the fault is reported without the
// document losing its lines.
TEST_P(DocumentoFalho, IsWrittenWhollyAndRecorded)
{
    const DadoFalho& d = GetParam();
    script(QString::fromUtf8(d.sql));
    const QStringList got = exporta();
    // All cases of the list check the lines of document 1001, even where the record names another
    // register, as with the participant's 0150.
    const QStringList linhas = documento(got, QStringLiteral("1001"));
    EXPECT_TRUE(linhas.contains(QString::fromUtf8(d.linha))) << linhas.join(u'\n').toStdString();
    // Searches the whole file and not just document 1001: the unknown participant 999999 could
    // also turn up in the C113 of the return 5008, which refers to 1001, or in 0150.
    for (const QString& l : got)
        EXPECT_FALSE(l.contains(QString::fromUtf8(d.ausente))) << l.toStdString();
    // Key 21 holds one text per problem, its five parts separated by tabs. They are read straight
    // from the table after the export, before another run could clear them.
    kdb::Query q(db(), QStringLiteral("SELECT CARACTER FROM KORVA.CLAUSULA_IN WHERE CHAVE = 21"));
    QStringList registros;
    for (q.open(); !q.eof(); q.next())
        registros << q.value(0).toString();
    // The record has to be among those found; others may stand beside it, since one fault can be
    // noticed in several registers. The missing participant, for example, is recorded once for
    // C100 and once for C113, and two cases with the same SQL check one each.
    EXPECT_TRUE(registros.contains(QString::fromUtf8(d.problema))) << registros.join(u'\n').toStdString();
}

// ItemSemUnidade clears the unit both on the note's row and on the material, so that neither can
// supply UNID. In the key case, the 44 digits carry the company's own CNPJ, 11222333000181, after
// the first six, while the note was issued by a supplier. ItemForaDoPeriodo moves row 2 to
// February: the C190 of row 1 stays at 650,00 and the item's name must not appear in the file.
INSTANTIATE_TEST_SUITE_P(
    Janeiro, DocumentoFalho,
    ::testing::Values(
        DadoFalho{"ParticipanteInexistente",
                  R"(UPDATE "KORVA_FIS.V_NOTA_ENTRADA_ICMS" SET ID_ENTIDADE = 999999 WHERE NUMERO = '1001';)",
                  "|C100|0|1||55|00|001|1001|KE1|03012023|05012023|1100,00|1|0,00|0,00|1100,00|1|100,00|0,00|0,00|"
                  "650,00|78,00|0,00|0,00|0,00|16,50|76,00|0,00|0,00|",
                  "|999999|", "C100\tCOD_PART\tparticipante não cadastrado\t1001\t999999"},
        // The return that refers to 1001 names its participant too.
        DadoFalho{"ParticipanteInexistenteReferenciado",
                  R"(UPDATE "KORVA_FIS.V_NOTA_ENTRADA_ICMS" SET ID_ENTIDADE = 999999 WHERE NUMERO = '1001';)",
                  "|C110|100001|Compra conforme pedido 55|", "|999999|",
                  "C113\tCOD_PART\tparticipante não cadastrado\t1001\t999999"},
        DadoFalho{"QuantidadeNegativa",
                  R"(UPDATE "KORVA_FIS.V_NOTA_ENTRADA_ICMS" SET QUANTIDADE = -5
                      WHERE NUMERO = '1001' AND CODIGO_MATERIAL = 4000;)",
                  "|C170|2|M4000|Fita adesiva|-5,00000|PC|400,00|0,00|1|090|2556|2556|0,00|0,00|0,00|0,00|0,00|"
                  "0,00|0|49||0,00|0,00|0,00|50|400,00|1,6500|||6,60|50|400,00|7,6000|||30,40||0,00|",
                  "\x01", "C170\tQTD\tnúmero negativo num campo sem sinal\t1001\t-5,00000"},
        DadoFalho{"QuantidadeNula",
                  R"(UPDATE "KORVA_FIS.V_NOTA_ENTRADA_ICMS" SET QUANTIDADE = NULL
                      WHERE NUMERO = '1001' AND CODIGO_MATERIAL = 4000;)",
                  "|C170|2|M4000|Fita adesiva||PC|400,00|0,00|1|090|2556|2556|0,00|0,00|0,00|0,00|0,00|"
                  "0,00|0|49||0,00|0,00|0,00|50|400,00|1,6500|||6,60|50|400,00|7,6000|||30,40||0,00|",
                  "\x01", "C170\tQTD\tcampo obrigatório vazio\t1001\t"},
        DadoFalho{"ItemSemUnidade",
                  R"(UPDATE "KORVA_FIS.V_NOTA_ENTRADA_ICMS" SET UNIDADE_MEDIDA = NULL
                      WHERE NUMERO = '1001' AND CODIGO_MATERIAL = 4000;
                     UPDATE "KORVA_MAT.MATERIAL" SET CODIGO_UNIDADE_MEDIDA = NULL WHERE CODIGO_MATERIAL = 4000;)",
                  "|C170|2|M4000|Fita adesiva|5,00000||400,00|0,00|1|090|2556|2556|0,00|0,00|0,00|0,00|0,00|"
                  "0,00|0|49||0,00|0,00|0,00|50|400,00|1,6500|||6,60|50|400,00|7,6000|||30,40||0,00|",
                  "\x01", "C170\tUNID\tcampo obrigatório vazio\t1001\t"},
        // What a field's check finds, on a line written as it stands: a key
        // of the declarant's own on a supplier's invoice, an exit CFOP on an
        // entry, a participant's CNPJ with wrong check digits, an issue date
        // after the period.
        registrado("ChaveDoInformanteNumaNotaDeTerceiro",
                   R"(UPDATE "KORVA_FIS.V_NOTA_ENTRADA_ICMS" SET CHAVE = '35230111222333000181550010000010011000010016'
                       WHERE NUMERO = '1001';)",
                   "C100\tCHV_NFE\tchave de acesso de outro emitente\t1001\t35230111222333000181550010000010011000010016"),
        registrado("CfopDeSaidaNumaEntrada",
                   R"(UPDATE "KORVA_FIS.V_NOTA_ENTRADA_ICMS" SET CFOP = '5101'
                       WHERE NUMERO = '1001' AND CODIGO_MATERIAL = 4000;)",
                   "C190\tCFOP\tCFOP de saída num documento de entrada\t1001\t5101"),
        registrado("CnpjDoParticipanteErrado",
                   R"(UPDATE "KORVA_VEN.ENTIDADE" SET CPF_CNPJ = '33.444.555/0001-06' WHERE ID_ENTIDADE = 20;)",
                   "0150\tCNPJ\tCNPJ com dígitos verificadores inválidos\t20\t33444555000106"),
        registrado("EmitidaDepoisDoPeriodo",
                   R"(UPDATE "KORVA_FIS.V_NOTA_ENTRADA_ICMS" SET DATA_EMISSAO = '2023-02-03' WHERE NUMERO = '1001';)",
                   "C100\tDT_DOC\tdata fora do período de 01/01/2023 a 31/01/2023\t1001\t03022023"),
        // The row the document's totals leave out is not written under it either.
        DadoFalho{"ItemForaDoPeriodo",
                  R"(UPDATE "KORVA_FIS.V_NOTA_ENTRADA_ICMS" SET DATA_SAIDA_ENTRADA = '2023-02-02'
                      WHERE NUMERO = '1001' AND CODIGO_MATERIAL = 4000;)",
                  "|C190|000|2101|12,00|650,00|650,00|78,00|0,00|0,00|0,00|0,00||", "|Fita adesiva|",
                  "C170\t\titem fora do período ou da empresa, deixado fora do documento\t1001\t2023-02-02"}),
    [](const ::testing::TestParamInfo<DadoFalho>& i) { return std::string(i.param.nome); });

// A document's own columns are its first item row's: a later row that
// disagrees (here its document total and series) changes neither.
TEST_F(BlocoC100Test, DocumentColumnsComeFromItsFirstItemRow)
{
    // Only the second row of the document is changed, so its two rows now disagree on the total
    // (1100 against 9999) and on the series (1 against 9).
    script(QStringLiteral(R"(UPDATE "KORVA_FIS.V_NOTA_ENTRADA_ICMS" SET VALOR_TOTAL = 9999, SERIE = '9'
                              WHERE NUMERO = '1001' AND CODIGO_MATERIAL = 4000;)"));
    const QStringList linhas = documento(exporta(), QStringLiteral("1001"));
    // front() on an empty list is undefined, so a missing document has to stop the test here.
    ASSERT_FALSE(linhas.isEmpty());
    EXPECT_TRUE(linhas.front().startsWith(QStringLiteral("|C100|0|1|"))) << linhas.front().toStdString();
    // The part from the model to the total is checked in one piece: series 001 and 1100,00 come
    // from the first row, and 9 and 9999 must not replace them.
    EXPECT_TRUE(linhas.front().contains(QStringLiteral("|55|00|001|1001|KE1|03012023|05012023|1100,00|")))
        << linhas.front().toStdString();
}

// A row the document's lines leave out (no item line of its own) still
// counts in its C190 group, and the item lines are numbered without it.
TEST_F(BlocoC100Test, RowWithoutItemLineCountsInItsGroupAndTakesNoNumber)
{
    // Turns the item line off for row 1, the first in order, so the numbering of the remaining row
    // shows whether skipped rows use up a number.
    script(QStringLiteral(R"(UPDATE "KORVA_FIS.V_NOTA_ENTRADA_ICMS" SET GERAREGISTROITEM = 0
                              WHERE NUMERO = '1001' AND CODIGO_MATERIAL = 2000;)"));
    QStringList itens;
    QStringList grupos;
    for (const QString& l : documento(exporta(), QStringLiteral("1001"))) {
        // Keeps the register, the item number and the item code: "|C170|1|M4000|..." gives
        // "C170|1|M4000". The C190 lines are kept whole because their amounts are what the test is
        // about.
        if (reg(l) == QStringLiteral("C170"))
            itens << l.section(u'|', 1, 3);
        if (reg(l) == QStringLiteral("C190"))
            grupos << l;
    }
    // In the unchanged document M4000 is item 2; without the line of M2000 it becomes item 1.
    EXPECT_EQ(itens, QStringList{QStringLiteral("C170|1|M4000")});
    // Both groups are the same as in the case EntradaComDifalEDuasObservacoes: the 650,00 and
    // 78,00 of row 1 are still counted, although no C170 shows them.
    EXPECT_EQ(grupos, (QStringList{QStringLiteral("|C190|000|2101|12,00|650,00|650,00|78,00|0,00|0,00|0,00|0,00||"),
                                   QStringLiteral("|C190|090|2556|0,00|450,00|0,00|0,00|0,00|0,00|0,00|0,00||")}));
}

// The same window run twice writes the same block C: nothing the C197 rule
// remembers outlives a run.
TEST_F(BlocoC100Test, SecondRunOfTheSameExportGivesTheSameLines)
{
    // Answers the dialogs of the export in place of a person. It has to live until the second run
    // is over, so it is declared before the export object.
    dialogs::ScopedScriptedDialogs d;
    // One object is run twice on purpose: state kept in its members between runs, which a new
    // object would not show, is what the comparison has to bring out.
    efd::ExportacaoEFD run(db(), efd::layout017(), params(QStringLiteral("efd.txt")));
    run.run();
    // Both runs write to the same path, so the lines are read into memory before the second run
    // replaces the file.
    const QStringList primeiro = lines(run.params().caminhoArquivo);
    run.run();
    EXPECT_EQ(lines(run.params().caminhoArquivo), primeiro);
    // Guards the comparison above, which would also hold if both runs wrote no adjustment. One
    // DIFAL line proves that the C197 rule was at work and did not repeat it.
    EXPECT_EQ(primeiro.count(QStringLiteral("|C197|MS70000001||M4000|450,00|6,00|27,00|0,00|")), 1);
}

// Every query of the family finds its rows through an index: with thousands
// of other documents in the invoice views and observations, the table of
// the period's documents is filled from the period's rows, the children read
// once for all documents go from that table to each document's rows by its
// id, and a child asked per row reads its document's rows; none takes more
// than a few steps of full-table scans or of indexes built on the fly (the
// period's table and the small sets a query builds).
TEST_F(BlocoC100Test, QueriesSeekTheirRowsByIndex)
{
    exporta(); // leaves the run's companies and documents in EFD_EMPRESA_RUN and EFD_NOTA_C100
    // Adds 3000 exits of company 3 dated December 2022, then entries, observations, note headers
    // and taxes copied from them, so the exits must be inserted first. They come after the export
    // and so stay out of the document table it filled. A query that scans one of these tables now
    // takes thousands of steps. ANALYZE gives the planner the new sizes, so it chooses its plans
    // as it would for large tables.
    script(QStringLiteral(R"(
        WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < 3000)
        INSERT INTO "KORVA_FIS.V_NOTA_SAIDA_ICMS" (CODIGO_EMPRESA, ID_NOTA_FISCAL, SEQUENCIAL_NOTA, ID_ITEM_NOTA, MODELO,
          NUMERO, COD_SIT, DATA_EMISSAO, REGISTRO_EFD, GERAREGISTROITEM, CST_ICMS, CFOP, QUANTIDADE, OBSERVACOES)
        SELECT 3, 8000000 + I, 80000 + I, 1, '01', CAST(I AS TEXT), '00', '2022-12-01', 'C100', 1, '000', '5101', 1, 'Outra'
          FROM N;
        INSERT INTO "KORVA_FIS.V_NOTA_ENTRADA_ICMS" (CODIGO_EMPRESA, ID_NOTA_FISCAL, SEQUENCIAL_NOTA, ID_ITEM_NOTA, MODELO,
          NUMERO, COD_SIT, DATA_SAIDA_ENTRADA, REGISTRO_EFD, GERAREGISTROITEM, CST_ICMS, CFOP, QUANTIDADE, OBSERVACOES)
        SELECT CODIGO_EMPRESA, ID_NOTA_FISCAL + 1000000, SEQUENCIAL_NOTA + 10000, 1, MODELO, NUMERO, COD_SIT,
               DATA_EMISSAO, REGISTRO_EFD, 1, CST_ICMS, '1101', 1, OBSERVACOES
          FROM "KORVA_FIS.V_NOTA_SAIDA_ICMS" WHERE ID_NOTA_FISCAL > 8000000;
        INSERT INTO "KORVA_FIS.OBSERVACAO_LIVRO" (ID_OBSERVACAO_LIVRO, ID_NOTA_FISCAL, DESCRICAO)
        SELECT 6000000000 + ID_NOTA_FISCAL, ID_NOTA_FISCAL, 'Outra' FROM "KORVA_FIS.V_NOTA_SAIDA_ICMS"
         WHERE ID_NOTA_FISCAL > 8000000;
        INSERT INTO "KORVA_MAT.NOTA_SAIDA" (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, ID_NOTA_FISCAL, ORIGEM)
        SELECT SEQUENCIAL_NOTA, 3, ID_NOTA_FISCAL, 'M' FROM "KORVA_FIS.V_NOTA_SAIDA_ICMS" WHERE ID_NOTA_FISCAL > 8000000;
        INSERT INTO "KORVA_FIS.TRIBUTACAO_SAIDA" (ID_TRIBUTACAO_SAIDA, ID_NOTA_FISCAL, ID_ITEM_NOTA, TIPO_TRIBUTO,
          BASE_CALCULO, ALIQUOTA, VALOR)
        SELECT 100 + ID_NOTA_FISCAL, ID_NOTA_FISCAL, 1, 11, 1, 5, 0.05 FROM "KORVA_FIS.V_NOTA_SAIDA_ICMS"
         WHERE ID_NOTA_FISCAL > 8000000;
        ANALYZE;
    )"));
    // nota: the document of a query asked per row; 0 for a query read once.
    const struct {
        // Name of the query's SQL, resolved by sql017 below. A name may appear twice with
        // different documents, as Q_RegistroC113 does for an entry and for a return, whose
        // references come from different tables.
        const char* componente;
        qint64 nota;
    } consultas[] = {
        {"Q_IncluirNotasC100", 0},   {"Q_RegistroC100", 0},       {"Q_NotasC160", 0},
        {"Q_RegistroC101", 0},       {"Q_RegistroC110", 0},       {"Q_RegistroC130", 0},
        {"Q_RegistroC170", 0},       {"Q_RegistroC195", 0},       {"Q_RegistroC113", 7100003},
        {"Q_RegistroC113", 7200008}, {"Q_RegistroC114", 7200007}, {"Q_RegistroC115", 7200007},
        {"Q_RegistroC116", 7200006}, {"Q_RegistroC120", 7100004}, {"Q_RegistroC140", 7200007},
        {"Q_RegistroC140", 7100004}, {"Q_RegistroC141", 7100004}, {"Q_RegistroC160", 7200007},
        {"Q_RegistroC172", 7200007}, {"Q_RegistroC191", 7200002}, {"Q_RegistroC197", 7100001},
    };
    // One set of values for all the queries; a statement takes the ones it names. They fit the
    // documents chosen above, so that each query finds rows: title 21 and the date 2023-01-24
    // belong to document 4004, and CST 000, CFOP 5101 and rate 17 to the first group of 5002.
    const kdb::Params comuns = {
        {QStringLiteral("DATA_INICIAL"), QStringLiteral("2023-01-01")},
        {QStringLiteral("DATA_FINAL"), QStringLiteral("2023-01-31")},
        {QStringLiteral("ID_ITEM_NOTA"), 1},
        {QStringLiteral("DATA_DOC"), QStringLiteral("2023-01-24")},
        {QStringLiteral("CHAVE_TITULO"), 21},
        {QStringLiteral("CST_GRUPO"), QStringLiteral("000")},
        {QStringLiteral("CFOP_GRUPO"), QStringLiteral("5101")},
        {QStringLiteral("ALIQUOTA_GRUPO"), 17.0},
        {QStringLiteral("FCP_GRUPO"), 2.5},
        {QStringLiteral("INTERESTADUAL"), 0},
        {QStringLiteral("GERA_CREDITO_PRESUMIDO_C197"), 1},
    };
    for (const auto& c : consultas) {
        const QString componente = QString::fromLatin1(c.componente);
        SCOPED_TRACE(c.componente);
        // The queries named Q_Incluir... insert rows and return none, so both the preparation and
        // the count of their result differ from those of a SELECT.
        const bool preenche = componente.startsWith(QStringLiteral("Q_Incluir"));
        // Empties the table that the export filled, so the insertion works on an empty one as it
        // would in a run, and the number of changed rows is the number of documents it finds. The
        // queries after it read the table it has filled again.
        if (preenche)
            script(QStringLiteral("DELETE FROM EFD_NOTA_C100"));
        // The statement is prepared on the raw SQLite handle, after the same loading and rewriting
        // of its text, because the step counters read below belong to the sqlite3_stmt itself.
        const QByteArray sql = db().rewrite(efd::loadSql(efd::sql017(componente))).toUtf8();
        sqlite3_stmt* stmt = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(handle(), sql.constData(), -1, &stmt, nullptr), SQLITE_OK)
            << sqlite3_errmsg(handle());
        // SQLite numbers parameters from 1, so the loop runs up to and including the count.
        for (int i = 1; i <= sqlite3_bind_parameter_count(stmt); ++i) {
            // SQLite returns the name with its prefix, as in ":DATA_FINAL". The first character is
            // dropped and the rest put in upper case to match the keys of comuns.
            const QString nome = QString::fromUtf8(sqlite3_bind_parameter_name(stmt, i)).mid(1).toUpper();
            const QVariant v = nome == QStringLiteral("ID_NOTA_FISCAL") ? QVariant(c.nota) : comuns.value(nome);
            // A name that comuns lacks gives an invalid QVariant and fails with that name. Left
            // unbound, the parameter would be Null, and the query would probably find no rows for
            // a reason that is hard to see. A query that gains a parameter needs a value added to
            // comuns.
            ASSERT_TRUE(v.isValid()) << nome.toStdString();
            // Holds the table to its word: a query listed with 0 is meant to be read once for all
            // documents, so binding ID_NOTA_FISCAL in it is an error and not a value to fill in.
            ASSERT_TRUE(c.nota != 0 || nome != QStringLiteral("ID_NOTA_FISCAL")) << "read once, yet bound by document";
            kdb::Query::bindValue(stmt, i, v);
        }
        int linhas = 0;
        // The last return code is kept so that the end of the rows can be told from an error
        // halfway, which would end the loop in the same way.
        int rc = SQLITE_ROW;
        // The statement is run to its end before the counters are read, since they add up while it
        // steps; stopping at the first row would hide a scan that goes on after it.
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW)
            ++linhas;
        EXPECT_EQ(rc, SQLITE_DONE) << sqlite3_errmsg(handle());
        // An empty result would make the low step counts below worthless. An insertion returns no
        // rows, so its result is taken from sqlite3_changes, the rows it put into EFD_NOTA_C100.
        EXPECT_GT(preenche ? sqlite3_changes(handle()) : linhas, 0);
        // FULLSCAN_STEP counts the moves forward in a full table scan. The limit of 100 leaves
        // room for the small tables of the run, while a scan over the added documents would take
        // about 3000. The last argument 0 reads the counter without resetting it, and the plan is
        // worked out just when the expectation fails.
        EXPECT_LT(sqlite3_stmt_status(stmt, SQLITE_STMTSTATUS_FULLSCAN_STEP, 0), 100) << plano(sql).toStdString();
        // nor an index built on the fly over a whole table
        EXPECT_LT(sqlite3_stmt_status(stmt, SQLITE_STMTSTATUS_AUTOINDEX, 0), 100) << plano(sql).toStdString();
        // Finalized after the counters have been read, because they are gone with the statement.
        // plano() prepares a statement of its own and does not disturb this one.
        sqlite3_finalize(stmt);
    }
}

} // namespace
