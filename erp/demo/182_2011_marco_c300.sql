-- March 2011 of company 1 (profile "A"), grown by the shop's counter sales:
-- consumer notes of model 02 on paper (series D1) and a day of the cash
-- register's fiscal printer (equipment 1, note series ECF1) closed by its Z
-- reduction, and a coupon of a second cash register whose series ECF2 no
-- equipment has yet (the series check, key 12). Their categories route the
-- notes to both consumer-note families; the company's profile writes one
-- (C350 for "A", C300 for "B"). Milk is sold exempt inside the state (CST
-- 040), cheese at 17 %.
--
-- Consumer notes, series D1                                              ICMS
--   1501  09/03 to CPF 529.982.247-25, cheese 3 kg x 25,00 and milk 6 x 3,00  12.75
--   1502  09/03 cancelled                                                    -
--   1503  09/03 milk 12 x 3,00                                               -
--   1504  23/03 to CPF 111.444.777-35, cheese 2 kg x 25,00                 8.50
-- Fiscal printer, 15/03: Z reduction CRZ 87 at COO 2213 (gross sale 92,00)
--   COO 2210 cheese 2 kg x 25,00                                          8.50
--   COO 2211 milk 10 x 3,00 (exempt)                                         -
--   COO 2212 cancelled (12,00)                                               -
-- Series without equipment: coupon 871 of ECF2, 19/03, milk 6 x 3,00          -
-- The month's ICMS debit grows by 29,75.

INSERT INTO "KORVA_FIS.MODELO_DOCUMENTO_EFD" (ID_MODELO_DOCUMENTO_EFD, CODIGO, DESCRICAO, ELETRONICO) VALUES
  (1130, '02', 'Nota Fiscal de Venda a Consumidor', 0), (1131, '2D', 'Cupom Fiscal', 0);
INSERT INTO "KORVA_VEN.CATEGORIA_PEDIDO" (ID_CATEGORIA, DESCRICAO, LIVRO_FISCAL, EFD_REGISTROC300,
  EFD_REGISTROC310, EFD_REGISTROC320, EFD_REGISTROC321, EFD_REGISTROC350, EFD_REGISTROC370, EFD_REGISTROC390,
  EFD_REGISTROC400, ID_MODELO_DOCUMENTO_EFD) VALUES
  (1130, 'Venda a consumidor com nota modelo 2', 1, 1, 1, 1, 1, 1, 1, 1, 0, 1130),
  (1131, 'Cupom fiscal do caixa', 1, 0, 0, 0, 0, 0, 0, 0, 1, 1131);
INSERT INTO "KORVA_FIS.TIPO_TOTALIZADOR_ECF" (ID_TIPO_TOTALIZADOR_ECF, CODIGO, DESCRICAO, POSSUI_CARGA_TRIBUTARIA)
  VALUES (1131, 'I1', 'Isento de ICMS', 0);

INSERT INTO "KORVA_NFE.NOTA_FISCAL" (ID_NOTA_FISCAL, CODIGO_EMPRESA, TIPO_DOCUMENTO, CATEGORIA, SITUACAO, MODELO,
  SERIE, NUMERO, DATA_EMISSAO, DATA_SAIDA_ENTRADA, ORIGEM, FINALIDADE_EMISSAO, EMITENTE, CPF_CNPJ_DESTINATARIO,
  VALOR_TOTAL, TOTAL_PRODUTOS, VALOR_DESCONTO, FORMA_PAGAMENTO, BASE_CALCULO_ICMS, VALOR_ICMS) VALUES
  (11033001, 1, 1, 1130, 'N', '02', 'D1', '1501', '2011-03-09', '2011-03-09', 'M', 1, 0, '529.982.247-25', 93.00,
   93.00, 0, 0, 75.00, 12.75),
  (11033002, 1, 1, 1130, 'C', '02', 'D1', '1502', '2011-03-09', '2011-03-09', 'M', 1, 0, NULL, 18.00, 18.00, 0, 0,
   0, 0),
  (11033003, 1, 1, 1130, 'N', '02', 'D1', '1503', '2011-03-09', '2011-03-09', 'M', 1, 0, NULL, 36.00, 36.00, 0, 0,
   0, 0),
  (11033004, 1, 1, 1130, 'N', '02', 'D1', '1504', '2011-03-23', '2011-03-23', 'M', 1, 0, '111.444.777-35', 50.00,
   50.00, 0, 0, 50.00, 8.50),
  (11034001, 1, 1, 1131, 'N', '2D', 'ECF1', '2210', '2011-03-15', '2011-03-15', 'M', 1, 0, NULL, 50.00, 50.00, 0, 0,
   50.00, 8.50),
  (11034002, 1, 1, 1131, 'N', '2D', 'ECF1', '2211', '2011-03-15', '2011-03-15', 'M', 1, 0, NULL, 30.00, 30.00, 0, 0,
   0, 0),
  (11034003, 1, 1, 1131, 'C', '2D', 'ECF1', '2212', '2011-03-15', '2011-03-15', 'M', 1, 0, NULL, 12.00, 12.00, 0, 0,
   0, 0),
  (11034004, 1, 1, 1131, 'N', '2D', 'ECF2', '871', '2011-03-19', '2011-03-19', 'M', 1, 0, NULL, 18.00, 18.00, 0, 0,
   0, 0);
INSERT INTO "KORVA_NFE.ITEM_NOTA" (ID_ITEM_NOTA, ID_NOTA_FISCAL, CODIGO_PRODUTO, CODIGO_MATERIAL, DESCRICAO, NCM,
  CFOP, UNIDADE_MEDIDA, QUANTIDADE, VALOR_UNITARIO, TOTAL_ITEM, CST_ICMS, BASE_CALCULO_ICMS, ALIQUOTA_ICMS,
  VALOR_ICMS) VALUES
  (110330011, 11033001, '1002', 101, 'Queijo Minas Frescal', '0406.10.10', '5101', 'KG', 3, 25.00, 75.00, '000',
   75.00, 17, 12.75),
  (110330012, 11033001, '1001', 100, 'Leite Pasteurizado Integral 1 L', '0401.20.10', '5101', 'UN', 6, 3.00, 18.00,
   '040', 0, 0, 0),
  (110330021, 11033002, '1001', 100, 'Leite Pasteurizado Integral 1 L', '0401.20.10', '5101', 'UN', 6, 3.00, 18.00,
   '040', 0, 0, 0),
  (110330031, 11033003, '1001', 100, 'Leite Pasteurizado Integral 1 L', '0401.20.10', '5101', 'UN', 12, 3.00, 36.00,
   '040', 0, 0, 0),
  (110330041, 11033004, '1002', 101, 'Queijo Minas Frescal', '0406.10.10', '5101', 'KG', 2, 25.00, 50.00, '000',
   50.00, 17, 8.50),
  (110340011, 11034001, '1002', 101, 'Queijo Minas Frescal', '0406.10.10', '5101', 'KG', 2, 25.00, 50.00, '000',
   50.00, 17, 8.50),
  (110340021, 11034002, '1001', 100, 'Leite Pasteurizado Integral 1 L', '0401.20.10', '5101', 'UN', 10, 3.00, 30.00,
   '040', 0, 0, 0),
  (110340031, 11034003, '1001', 100, 'Leite Pasteurizado Integral 1 L', '0401.20.10', '5101', 'UN', 4, 3.00, 12.00,
   '040', 0, 0, 0),
  (110340041, 11034004, '1001', 100, 'Leite Pasteurizado Integral 1 L', '0401.20.10', '5101', 'UN', 6, 3.00, 18.00,
   '040', 0, 0, 0);
INSERT INTO "KORVA_MAT.NOTA_SAIDA" (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, ID_NOTA_FISCAL, ORIGEM, SEQUENCIAL_PDV)
  VALUES (11033001, 1, 11033001, 'M', NULL), (11033002, 1, 11033002, 'M', NULL), (11033003, 1, 11033003, 'M', NULL),
  (11033004, 1, 11033004, 'M', NULL), (11034001, 1, 11034001, 'M', 1), (11034002, 1, 11034002, 'M', 1),
  (11034003, 1, 11034003, 'M', 1), (11034004, 1, 11034004, 'M', NULL);

-- The Z reduction of 15/03 of the cash register's printer and its totalisers:
-- taxed at 17 %, exempt and cancelled.
INSERT INTO "KORVA_FIS.REDUCAO_Z" (ID_REDUCAO_Z, CODIGO_EMPRESA, SEQUENCIAL_PDV, DATA_REDUCAO, CRO, CRZ, NUMERO_COO,
  GRANDE_TOTAL, VENDA_BRUTA) VALUES (11034001, 1, 1, '2011-03-15', 1, 87, 2213, 152340.60, 92.00);
INSERT INTO "KORVA_FIS.REDUCAO_Z_ITEM" (ID_REDUCAO_Z_ITEM, ID_REDUCAO_Z, ID_TIPO_TOTALIZADOR_ECF, VALOR_ACUMULADO)
  VALUES (110340011, 11034001, 4202, 50.00), (110340012, 11034001, 1131, 30.00), (110340013, 11034001, 4203, 12.00);

-- The exit view's rows of these notes (cancelled ones left out), one per item,
-- as 181 derives the month's others, for the assessment to take them.
INSERT INTO "KORVA_FIS.V_NOTA_SAIDA_ICMS" (CODIGO_EMPRESA, ID_ITEM_NOTA, SEQUENCIAL_NOTA, NUMERO, SERIE, MODELO,
  DATA_EMISSAO, DATA_SAIDA_ENTRADA, COD_SIT, ID_ENTIDADE, CPF_CNPJ, RAZAO_SOCIAL, TIPO_PESSOA, UF, CFOP,
  CODIGO_MATERIAL, DESCRICAO, NCM, UNIDADE_MEDIDA, QUANTIDADE, VALOR_UNITARIO, TOTAL_ITEM, VALOR_CONTABIL, CST_ICMS,
  BASE_CALCULO_ICMS, ALIQUOTA_ICMS, VALOR_ICMS, VALOR_ICMS_OUTRAS, ID_CATEGORIA, ID_NOTA_FISCAL, CODIGO_PRODUTO,
  TIPO_DOCUMENTO, EMITENTE, VALOR_TOTAL)
SELECT N.CODIGO_EMPRESA, I.ID_ITEM_NOTA, S.SEQUENCIAL_NOTA_SAIDA, N.NUMERO, N.SERIE, N.MODELO, N.DATA_EMISSAO,
       N.DATA_SAIDA_ENTRADA, '00', N.ID_ENTIDADE_DEST, replace(replace(N.CPF_CNPJ_DESTINATARIO, '.', ''), '-', ''),
       N.NOME_DEST, N.TIPO_DEST, N.UF_DEST, I.CFOP, I.CODIGO_MATERIAL, I.DESCRICAO, replace(I.NCM, '.', ''),
       I.UNIDADE_MEDIDA, I.QUANTIDADE, I.VALOR_UNITARIO, I.TOTAL_ITEM, I.TOTAL_ITEM, I.CST_ICMS, I.BASE_CALCULO_ICMS,
       I.ALIQUOTA_ICMS, I.VALOR_ICMS, CASE WHEN IFNULL(I.VALOR_ICMS, 0) = 0 THEN I.TOTAL_ITEM ELSE 0 END,
       N.CATEGORIA, N.ID_NOTA_FISCAL, I.CODIGO_PRODUTO, 1, N.EMITENTE, N.VALOR_TOTAL
  FROM "KORVA_NFE.NOTA_FISCAL" N
  JOIN "KORVA_NFE.ITEM_NOTA" I ON I.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL
  JOIN "KORVA_MAT.NOTA_SAIDA" S ON S.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL
 WHERE N.ID_NOTA_FISCAL BETWEEN 11033001 AND 11034004 AND N.SITUACAO <> 'C';
