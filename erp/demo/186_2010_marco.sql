-- March 2010 of the demo group, the month whose EFD file is written in layout
-- "003" from the raw documents: the fiscal-year configuration of 2010 and
-- company 1's assessment (id 10003), computed and closed by the demo's
-- creation from the invoice views' rows, which are derived here from the raw
-- notes (one INSERT ... SELECT for each direction).
--
-- Exits (by DATA_EMISSAO)                                                  ICMS
--   NF-e 2101  08/03 PE 6101 cheese 400 kg x 25,00, 12%                   1200.00
--   nota 301   15/03 MT 6101 model 01, milk 30 boxes of 12 x 36,00 (the
--              inventory counts it in units: 0220 CX 12) and cheese
--              20 kg x 25,00, 12%, carried by the company's truck (C160)   189.60
--   notas D-1 and D-2  20/03 and 22/03, model 02 to consumers at the
--              counter, milk exempt (CST 040), each with its text for the
--              observations of the book (profile A: C350 with its items
--              C370 and its analytic line C390 naming the text 0460
--              declares)                                                       -
-- Entries (by their entry date, or the issue date when that is later)
--   NF-e 7801  issued 26/02, entered 02/03, SP 2101 Laticínios Cerrado,
--              bottles 10 thousand x 450,00, 12%, IPI 15% credited, with the
--              text of the purchase order (C190's observation, 0460)        540.00
--   NF-e 7815  11/03 SP 2101 the same supplier, bottles 4 thousand, 12%, IPI
--              15% (E510: one line for both, CFOP 2101 and CST 00)         216.00
-- The assessment: ICMS debit 1389.60, credit 756.00, 633.60 to pay on
-- 12/04/2010 (E116); IPI credit 945.00 carried.
-- Block H: the stock at 31/01/2010, milk in units and cheese, which leaves in
-- February 2010.
-- Access keys: the issuer's state (50 MS, 35 SP), the month, the issuer's
-- CNPJ, model 55, series 001, the number, issue type 1, a code and the check
-- digit.

-- The fiscal year 2010 with 2011's accountant and office.
SELECT DEMO_COPIA('KORVA_FIS.CONFIGURACAO_EXERCICIO', 'ID_CONFIGURACAO_EXERCICIO = 11001');
UPDATE COPIA SET ID_CONFIGURACAO_EXERCICIO = 10001, DATA_INICIO = '2010-01-01', DATA_FINAL = '2010-12-31';
SELECT DEMO_GRAVA_COPIA();

SELECT DEMO_COPIA('KORVA_FIS.APURACAO_ICMS', 'ID_APURACAO_ICMS = 1');
UPDATE COPIA SET ID_APURACAO_ICMS = 10003, DATA_INICIAL = '2010-03-01', DATA_FINAL = '2010-03-31', ANO = 2010, MES = 3,
       DATA_VENCIMENTO_RECOLHER = '2010-04-12';
SELECT DEMO_GRAVA_COPIA();

-- The consumer notes' model and the categories of the month: the purchases
-- whose text goes to the book's observations (0460), the counter sales.
INSERT INTO "KORVA_FIS.MODELO_DOCUMENTO_EFD" (ID_MODELO_DOCUMENTO_EFD, CODIGO, DESCRICAO, ELETRONICO) VALUES
  (1002, '02', 'Nota Fiscal de Venda a Consumidor', 0);
INSERT OR IGNORE INTO "KORVA_MAT.NATUREZA_OPERACAO" (CODIGO_NATUREZA_OPERACAO, NOME) VALUES
  ('5102', 'Venda de mercadoria adquirida ou recebida de terceiros');
INSERT INTO "KORVA_MAT.CATEGORIA_NOTA_ENTRADA" (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO, LIVRO_FISCAL,
  EFD_REGISTRO0150, EFD_REGISTRO0190, EFD_REGISTRO0200, EFD_REGISTRO0220, EFD_REGISTRO0400, EFD_REGISTRO0460,
  EFD_REGISTROC100, EFD_REGISTROC170, EFD_REGISTROC190, ID_MODELO_DOCUMENTO_EFD) VALUES
  (1011, 'Compras com NF-e e observação no livro', 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1101);
INSERT INTO "KORVA_VEN.CATEGORIA_PEDIDO" (ID_CATEGORIA, DESCRICAO, LIVRO_FISCAL, EFD_REGISTRO0460,
  EFD_REGISTROC350, EFD_REGISTROC370, EFD_REGISTROC390, ID_MODELO_DOCUMENTO_EFD) VALUES
  (1016, 'Vendas no balcão com nota de venda a consumidor', 1, 1, 1, 1, 1, 1002);

-- The notes.
INSERT INTO "KORVA_NFE.NOTA_FISCAL" (ID_NOTA_FISCAL, CODIGO_EMPRESA, TIPO_DOCUMENTO, CATEGORIA, SITUACAO, MODELO,
  SERIE, NUMERO, CHAVE_ACESSO, DATA_EMISSAO, DATA_SAIDA_ENTRADA, ORIGEM, FINALIDADE_EMISSAO, EMITENTE,
  ID_ENTIDADE_DEST, TIPO_DEST, NOME_DEST, CPF_CNPJ_DESTINATARIO, INSCRICAO_ESTADUAL_DESTINATARIO, CODIGO_PAIS_DEST,
  UF_DEST, CODIGO_MUNICIPIO_DEST, LOGRADOURO_DEST, NUMERO_DEST, BAIRRO_DEST, VALOR_TOTAL, TOTAL_PRODUTOS,
  VALOR_DESCONTO, FORMA_PAGAMENTO, MODALIDADE_FRETE, VALOR_FRETE, DESPESAS_ACESSORIAS, BASE_CALCULO_ICMS, VALOR_ICMS,
  BASE_CALCULO_ICMS_ST, VALOR_ICMS_ST, VALOR_IPI, VALOR_PIS, VALOR_COFINS, INF_COMPLEMENTARES, PLACA, UF_PLACA,
  QUANTIDADE_VOLUMES, PESO_BRUTO, PESO_LIQUIDO) VALUES
  (10030101, 1, 1, 1101, 'N', '55', '1', '2101', '50100311222333000181550010000021011210103088', '2010-03-08',
   '2010-03-08', 'M', 1, 0, 9104, 'J', 'Supermercado Boa Praça Ltda', '55.666.777/0001-81', '0321418-40', 1058, 'PE',
   2611606, 'Rua da Aurora', '300', 'Boa Vista', 10000.00, 10000.00, 0, 1, 0, 0, 0, 10000.00, 1200.00, 0, 0, NULL,
   165.00, 760.00, NULL, NULL, NULL, NULL, NULL, NULL),
  (10030102, 1, 1, 1102, 'N', '01', '1', '301', NULL, '2010-03-15', '2010-03-15', 'M', 1, 0, 9102, 'J',
   'Distribuidora Pantanal de Alimentos Ltda', '48.261.753/0001-87', '13123456780', 1058, 'MT', 5103403,
   'Avenida Getúlio Vargas', '820', 'Centro', 1580.00, 1580.00, 0, 1, 0, 0, 0, 1580.00, 189.60, 0, 0, NULL, 26.07,
   120.08, NULL, 'HQX4512', 'MS', 50, 395.00, 380.00),
  (10030103, 1, 1, 1016, 'N', '02', 'D', '1', NULL, '2010-03-20', '2010-03-20', 'M', 1, 0, NULL, 'F',
   'Consumidor', NULL, NULL, 1058, 'MS', 5002704, NULL, NULL, NULL, 36.00, 36.00, 0, 0, 9, 0, 0, 0, 0, 0, 0, NULL,
   NULL, NULL, 'Leite isento de ICMS - venda no balcão da fábrica', NULL, NULL, NULL, NULL, NULL),
  (10030104, 1, 1, 1016, 'N', '02', 'D', '2', NULL, '2010-03-22', '2010-03-22', 'M', 1, 0, NULL, 'F',
   'Consumidor', NULL, NULL, 1058, 'MS', 5002704, NULL, NULL, NULL, 24.00, 24.00, 0, 0, 9, 0, 0, 0, 0, 0, 0, NULL,
   NULL, NULL, 'Leite isento de ICMS - venda no balcão da fábrica', NULL, NULL, NULL, NULL, NULL),
  (10030201, 1, 0, 1011, 'N', '55', '1', '7801', '35100233444555000181550010000078011780102269', '2010-02-26',
   '2010-03-02', 'M', 1, 1, 9101, 'J', 'Laticínios Cerrado Ltda', '33.444.555/0001-81', '110.042.490.114', 1058, 'SP',
   3550308, 'Avenida Paulista', '1500', 'Bela Vista', 5175.00, 4500.00, 0, 1, 1, 0, 0, 4500.00, 540.00, 0, 0,
   675.00, NULL, NULL, 'Pedido de compra 2010/037 - crédito do IPI conforme RIPI', NULL, NULL, NULL, NULL, NULL),
  (10030202, 1, 0, 1011, 'N', '55', '1', '7815', '35100333444555000181550010000078151781503118', '2010-03-11',
   '2010-03-11', 'M', 1, 1, 9101, 'J', 'Laticínios Cerrado Ltda', '33.444.555/0001-81', '110.042.490.114', 1058, 'SP',
   3550308, 'Avenida Paulista', '1500', 'Bela Vista', 2070.00, 1800.00, 0, 1, 1, 0, 0, 1800.00, 216.00, 0, 0,
   270.00, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL);

INSERT INTO "KORVA_NFE.ITEM_NOTA" (ID_ITEM_NOTA, ID_NOTA_FISCAL, CODIGO_PRODUTO, CODIGO_MATERIAL, DESCRICAO, NCM,
  CFOP, UNIDADE_MEDIDA, QUANTIDADE, VALOR_UNITARIO, TOTAL_ITEM, CST_ICMS, BASE_CALCULO_ICMS, ALIQUOTA_ICMS,
  VALOR_ICMS, BASE_CALCULO_ST, ALIQUOTA_ICMS_ST, VALOR_ICMS_ST, CST_IPI, BASE_CALCULO_IPI, ALIQUOTA_IPI, VALOR_IPI,
  CST_PIS, BASE_CALCULO_PIS, ALIQUOTA_PIS, VALOR_PIS, CST_COFINS, BASE_CALCULO_COFINS, ALIQUOTA_COFINS,
  VALOR_COFINS) VALUES
  (100301011, 10030101, '1002', 101, 'Queijo Minas Frescal', '0406.10.10', '6101', 'KG', 400, 25.00, 10000.00, '000',
   10000.00, 12, 1200.00, 0, 0, 0, NULL, NULL, NULL, NULL, '01', 10000.00, 1.65, 165.00, '01', 10000.00, 7.6, 760.00),
  (100301021, 10030102, '1001', 100, 'Leite Pasteurizado Integral 1 L', '0401.20.10', '6101', 'CX', 30, 36.00, 1080.00,
   '000', 1080.00, 12, 129.60, 0, 0, 0, NULL, NULL, NULL, NULL, '01', 1080.00, 1.65, 17.82, '01', 1080.00, 7.6, 82.08),
  (100301022, 10030102, '1002', 101, 'Queijo Minas Frescal', '0406.10.10', '6101', 'KG', 20, 25.00, 500.00, '000',
   500.00, 12, 60.00, 0, 0, 0, NULL, NULL, NULL, NULL, '01', 500.00, 1.65, 8.25, '01', 500.00, 7.6, 38.00),
  (100301031, 10030103, '1001', 100, 'Leite Pasteurizado Integral 1 L', '0401.20.10', '5101', 'UN', 12, 3.00, 36.00,
   '040', 0, 0, 0, 0, 0, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
  (100301041, 10030104, '1001', 100, 'Leite Pasteurizado Integral 1 L', '0401.20.10', '5101', 'UN', 8, 3.00, 24.00,
   '040', 0, 0, 0, 0, 0, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
  (100302011, 10030201, NULL, 201, 'Garrafa PET 1 L', '3923.30.00', '2101', 'MIL', 10, 450.00, 4500.00, '000',
   4500.00, 12, 540.00, 0, 0, 0, '00', 4500.00, 15, 675.00, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
  (100302021, 10030202, NULL, 201, 'Garrafa PET 1 L', '3923.30.00', '2101', 'MIL', 4, 450.00, 1800.00, '000',
   1800.00, 12, 216.00, 0, 0, 0, '00', 1800.00, 15, 270.00, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL);

-- The book rows and the entries' tax lines.
INSERT INTO "KORVA_MAT.NOTA_SAIDA" (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, ID_NOTA_FISCAL, ORIGEM) VALUES
  (10030101, 1, 10030101, 'M'), (10030102, 1, 10030102, 'M'), (10030103, 1, 10030103, 'M'),
  (10030104, 1, 10030104, 'M');
INSERT INTO "KORVA_MAT.NOTA_ENTRADA" (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, NOTA_ENTRADA, SERIE, DATA_ENTRADA,
  DATA_EMISSAO, ID_NOTA_FISCAL) VALUES
  (10030201, 1, 7801, '1', '2010-03-02', '2010-02-26', 10030201),
  (10030202, 1, 7815, '1', '2010-03-11', '2010-03-11', 10030202);
INSERT INTO "KORVA_MAT.TRIBUTACAO_ENTRADA" (ID_TRIBUTACAO_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_TIPO_IMPOSTO,
  CODIGO_NATUREZA_OPERACAO, BASE_CALCULO, ALIQUOTA, IMPOSTO_CREDITADO) VALUES
  (100302011, 10030201, 1, '2101', 4500.00, 12, 540.00), (100302012, 10030201, 2, '2101', 4500.00, 15, 675.00),
  (100302021, 10030202, 1, '2101', 1800.00, 12, 216.00), (100302022, 10030202, 2, '2101', 1800.00, 15, 270.00);

-- Company 1's stock at the January 2010 balance (block H of March 2010, the
-- second month after it, base date 31/01/2010), which leaves in February:
-- 2 400 UN of milk at the production cost 2,60 and 150 kg of cheese at 20,40.
INSERT INTO "KORVA_MAT.CONTA_CORRENTE_ESTOQUE" (SEQUENCIAL_ESTOQUE, CODIGO_EMPRESA, CODIGO_MATERIAL,
  CODIGO_ALMOXARIFADO, DATA_SALDO, OPERACAO, ORIGEM, QUANTIDADE, VALOR_UNITARIO) VALUES
  (2010011, 1, 100, 1, '2010-01-28', 'E', 'P', 2400, 2.60),
  (2010012, 1, 101, 1, '2010-01-29', 'E', 'P', 150, 20.40),
  (2010021, 1, 100, 1, '2010-02-05', 'S', 'V', 2400, NULL),
  (2010022, 1, 101, 1, '2010-02-08', 'S', 'V', 150, NULL);


-- The invoice views' rows of the month, from its raw notes.
INSERT INTO DEMO_LIVRO_MES VALUES (1, '2010-03-01', '2010-03-31');
