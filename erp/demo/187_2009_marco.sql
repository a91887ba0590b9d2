-- March 2009 of the demo group, the month whose EFD file is written in layout
-- "002" from the raw documents: the fiscal-year configuration of 2009 and
-- company 1's assessment (id 9003), computed and closed by the demo's
-- creation from the invoice views' rows, which 179_livro_do_mes.sql derives
-- from the raw notes. The models, categories and participants are those of
-- March 2011 (181 to 184).
--
-- Exits (by DATA_EMISSAO)                                                  ICMS
--   NF-e 1901  05/03 PE 6101 cheese 300 kg x 24,00, 12%                    864.00
--   NF-e 1902  20/03 7101 export of cheese to the United States, 200 kg x
--              20,00, with its declaration, registration, bill of lading of
--              24/03 and endorsement of 27/03 (1100, 1105)                      -
-- Entries (by the later of the entry and issue dates)
--   nota 901   10/03 China 3101 own entry of imported rennet, model 01, DI
--              0903456789 with its PIS and COFINS (C120), 17%              408.00
--   conta 290311  04/03, entered 09/03, MS 1252 Energia do Cerrado,
--              electricity of 1 500 kWh, 17% (C500)                         51.00
--   conta 3901245 06/03, entered 10/03, MS 1302 Telecomunicações do
--              Pantanal, telephone bill of the office, no credit (D500)         -
-- The assessment: ICMS debit 864.00, credit 459.00, 405.00 to pay on
-- 14/04/2009 (E116).
-- Block H: the stock at 31/03/2009 (milk and cheese), which leaves
-- in April 2009; the export window's grid selects among its items.
-- Access keys: MS (50), the month, the company's CNPJ, model 55, series 001,
-- the number, issue type 1, a code and the check digit.

-- The fiscal year 2009 with 2011's accountant and office.
SELECT DEMO_COPIA('KORVA_FIS.CONFIGURACAO_EXERCICIO', 'ID_CONFIGURACAO_EXERCICIO = 11001');
UPDATE COPIA SET ID_CONFIGURACAO_EXERCICIO = 9001, DATA_INICIO = '2009-01-01', DATA_FINAL = '2009-12-31';
SELECT DEMO_GRAVA_COPIA();

SELECT DEMO_COPIA('KORVA_FIS.APURACAO_ICMS', 'ID_APURACAO_ICMS = 1');
UPDATE COPIA SET ID_APURACAO_ICMS = 9003, DATA_INICIAL = '2009-03-01', DATA_FINAL = '2009-03-31', ANO = 2009, MES = 3,
       DATA_VENCIMENTO_RECOLHER = '2009-04-14';
SELECT DEMO_GRAVA_COPIA();

-- The notes.
INSERT INTO "KORVA_NFE.NOTA_FISCAL" (ID_NOTA_FISCAL, CODIGO_EMPRESA, TIPO_DOCUMENTO, CATEGORIA, SITUACAO, MODELO,
  SERIE, NUMERO, CHAVE_ACESSO, DATA_EMISSAO, DATA_SAIDA_ENTRADA, ORIGEM, FINALIDADE_EMISSAO, EMITENTE,
  ID_ENTIDADE_DEST, TIPO_DEST, NOME_DEST, CPF_CNPJ_DESTINATARIO, INSCRICAO_ESTADUAL_DESTINATARIO, CODIGO_PAIS_DEST,
  UF_DEST, CODIGO_MUNICIPIO_DEST, LOGRADOURO_DEST, NUMERO_DEST, BAIRRO_DEST, VALOR_TOTAL, TOTAL_PRODUTOS,
  VALOR_DESCONTO, FORMA_PAGAMENTO, MODALIDADE_FRETE, VALOR_FRETE, DESPESAS_ACESSORIAS, BASE_CALCULO_ICMS, VALOR_ICMS,
  BASE_CALCULO_ICMS_ST, VALOR_ICMS_ST, VALOR_IPI, VALOR_PIS, VALOR_COFINS, INF_COMPLEMENTARES) VALUES
  (9030101, 1, 1, 1101, 'N', '55', '1', '1901', '50090311222333000181550010000019011190103050', '2009-03-05',
   '2009-03-05', 'M', 1, 0, 9104, 'J', 'Supermercado Boa Praça Ltda', '55.666.777/0001-81', '0321418-40', 1058, 'PE',
   2611606, 'Rua da Aurora', '300', 'Boa Vista', 7200.00, 7200.00, 0, 1, 0, 0, 0, 7200.00, 864.00, 0, 0, NULL,
   118.80, 547.20, NULL),
  (9030102, 1, 1, 1107, 'N', '55', '1', '1902', '50090311222333000181550010000019021190203206', '2009-03-20',
   '2009-03-20', 'M', 1, 0, 4191, 'E', 'Dairy Imports LLC', NULL, NULL, 2496, 'EX', NULL, 'NW 25th Street', '1450',
   'Doral', 4000.00, 4000.00, 0, 1, 0, 0, 0, 0, 0, 0, 0, NULL, NULL, NULL, 'Invoice INV-2009-012 - embarque em Santos'),
  (9030201, 1, 0, 1102, 'N', '01', '2', '901', NULL, '2009-03-10', '2009-03-10', 'M', 1, 0, 4190, 'E',
   'Beijing Northern Food Import Co Ltd', NULL, NULL, 1600, 'EX', NULL, 'Chaoyang District, Jianguo Road', '88',
   'Chaoyang', 2400.00, 2400.00, 0, 1, 1, 0, 0, 2400.00, 408.00, 0, 0, NULL, 39.60, 182.40, NULL),
  (9030501, 1, 0, 1105, 'N', '06', 'U', '290311', NULL, '2009-03-04', '2009-03-09', 'M', 1, 1, 1501, 'J',
   'Energia do Cerrado S.A.', '55.667.788/0001-86', '282223339', 1058, 'MS', 5002704, 'Avenida Mato Grosso', '1800',
   'Centro', 300.00, 300.00, 0, 1, 9, 0, 0, 300.00, 51.00, 0, 0, NULL, 1.95, 9.00, NULL),
  (9030701, 1, 0, 1111, 'N', '22', 'U', '3901245', NULL, '2009-03-06', '2009-03-10', 'M', 1, 1, 1502, 'J',
   'Telecomunicações do Pantanal S.A.', '44.778.899/0001-43', '28.356.712-0', 1058, 'MS', 5002704,
   'Rua Barão do Rio Branco', '1200', 'Centro', 189.90, 189.90, 0, 1, 9, 0, 0, 0, 0, 0, 0, NULL, 1.23, 5.70, NULL);

INSERT INTO "KORVA_NFE.ITEM_NOTA" (ID_ITEM_NOTA, ID_NOTA_FISCAL, CODIGO_PRODUTO, CODIGO_MATERIAL, DESCRICAO, NCM,
  CFOP, UNIDADE_MEDIDA, QUANTIDADE, VALOR_UNITARIO, TOTAL_ITEM, CST_ICMS, BASE_CALCULO_ICMS, ALIQUOTA_ICMS,
  VALOR_ICMS, BASE_CALCULO_ST, ALIQUOTA_ICMS_ST, VALOR_ICMS_ST, CST_PIS, BASE_CALCULO_PIS, ALIQUOTA_PIS, VALOR_PIS,
  CST_COFINS, BASE_CALCULO_COFINS, ALIQUOTA_COFINS, VALOR_COFINS, TIPO_DI, NUMERO_DI) VALUES
  (90301011, 9030101, '1002', 101, 'Queijo Minas Frescal', '0406.10.10', '6101', 'KG', 300, 24.00, 7200.00, '000',
   7200.00, 12, 864.00, 0, 0, 0, '01', 7200.00, 1.65, 118.80, '01', 7200.00, 7.6, 547.20, NULL, NULL),
  (90301021, 9030102, '1002', 101, 'Queijo Minas Frescal', '0406.10.10', '7101', 'KG', 200, 20.00, 4000.00, '041',
   0, 0, 0, 0, 0, 0, '08', 0, 0, 0, '08', 0, 0, 0, NULL, NULL),
  (90302011, 9030201, NULL, 1101, 'Rennet powder', '3507.10.00', '3101', 'KG', 30, 80.00, 2400.00, '000', 2400.00,
   17, 408.00, 0, 0, 0, '01', 2400.00, 1.65, 39.60, '01', 2400.00, 7.6, 182.40, '0', '0903456789'),
  (90305011, 9030501, NULL, NULL, 'Energia elétrica - consumo de 1.500 kWh', NULL, '1252', 'KWH', 1500, 0.20,
   300.00, '000', 300.00, 17, 51.00, 0, 0, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
  (90307011, 9030701, NULL, NULL, 'Serviços de telefonia fixa - março de 2009', NULL, '1302', 'UN', 1, 189.90,
   189.90, '090', 0, 0, 0, 0, 0, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL);

-- The book rows and the entries' tax lines.
INSERT INTO "KORVA_MAT.NOTA_SAIDA" (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, ID_NOTA_FISCAL, ORIGEM, ID_PEDIDO) VALUES
  (9030101, 1, 9030101, 'M', NULL), (9030102, 1, 9030102, 'M', 9001);
INSERT INTO "KORVA_MAT.NOTA_ENTRADA" (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, NOTA_ENTRADA, SERIE, DATA_ENTRADA,
  DATA_EMISSAO, ID_NOTA_FISCAL) VALUES
  (9030201, 1, 901, '2', '2009-03-10', '2009-03-10', 9030201),
  (9030501, 1, 290311, 'U', '2009-03-09', '2009-03-04', 9030501),
  (9030701, 1, 3901245, 'U', '2009-03-10', '2009-03-06', 9030701);
INSERT INTO "KORVA_MAT.TRIBUTACAO_ENTRADA" (ID_TRIBUTACAO_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_TIPO_IMPOSTO,
  CODIGO_NATUREZA_OPERACAO, BASE_CALCULO, ALIQUOTA, IMPOSTO_CREDITADO) VALUES
  (90302011, 9030201, 1, '3101', 2400.00, 17, 408.00), (90305011, 9030501, 1, '1252', 300.00, 17, 51.00);

-- The export: its sales order, invoice, container and the finished order
-- the NF-e was issued for.
INSERT INTO "KORVA_VEN.ORDEM_VENDA" (ID_ORDEM_VENDA, CODIGO_EMPRESA, CODIGO_PAIS_DESTINO) VALUES (9001, 1, 1101);
INSERT INTO "KORVA_VEN.INVOICE" (ID_INVOICE, ID_ORDEM_VENDA, NUMERO_INVOICE, TIPO_DECLARACAO, NUMERO_DECLARACAO,
  DATA_DECLARACAO, REGISTRO_EXPORTACAO, NUMERO_CONHECIMENTO, DATA_CONHECIMENTO, DATA_AVERBACAO) VALUES
  (9001, 9001, 'INV-2009-012', 0, '2090312345-6', '2009-03-20', '09/0312345-001', 'SSZ-MIA-090324',
   '2009-03-24', '2009-03-27');
INSERT INTO "KORVA_VEN.CONTAINER" (ID_CONTAINER, ID_INVOICE, NUMERO) VALUES (9001, 9001, 'MSKU 090320-4');
INSERT INTO "KORVA_VEN.PEDIDO" (ID_PEDIDO, CODIGO_EMPRESA, ID_ENTIDADE, ID_CATEGORIA, SITUACAO, ID_CONTAINER) VALUES
  (9001, 1, 4191, 1107, 'F', 9001);

-- Company 1's stock at the end of March 2009 (block H, base date
-- 31/03/2009), which leaves in April: 1 800 UN of milk at the production
-- cost 2,50 and 120 kg of cheese at 19,80.
INSERT INTO "KORVA_MAT.CONTA_CORRENTE_ESTOQUE" (SEQUENCIAL_ESTOQUE, CODIGO_EMPRESA, CODIGO_MATERIAL,
  CODIGO_ALMOXARIFADO, DATA_SALDO, OPERACAO, ORIGEM, QUANTIDADE, VALOR_UNITARIO) VALUES
  (2009031, 1, 100, 1, '2009-03-27', 'E', 'P', 1800, 2.50),
  (2009032, 1, 101, 1, '2009-03-27', 'E', 'P', 120, 19.80),
  (2009041, 1, 100, 1, '2009-04-03', 'S', 'V', 1800, NULL),
  (2009042, 1, 101, 1, '2009-04-06', 'S', 'V', 120, NULL);

-- The invoice views' rows of the month, from its raw notes.
INSERT INTO DEMO_LIVRO_MES VALUES (1, '2009-03-01', '2009-03-31');
