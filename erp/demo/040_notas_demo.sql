-- The demo month of invoices: March 2023 of the demo group (companies 1 and 2,
-- one CNPJ in MS), assessment 3 of erp/demo/020_apuracoes.sql, still open and
-- never computed. February (assessment 2, closed by the program) ends with a
-- debit balance, so nothing is carried into March. Pressing "Apurar" on it
-- gives the balances below, which a person can check with a pencil.
--
-- Exits (V_NOTA_SAIDA_ICMS, by DATA_EMISSAO)                         ICMS     IPI   other
--   1001 co.1 03/03 MS 5101 beef 1 000 kg x 25,00, 12%             3 000,00    -     presumed credit 3% = 750,00
--   1002 co.1 08/03 SP 6101 sausage 500 kg x 30,00, 12%, IPI 5%    1 800,00  750,00
--   2001 co.2 15/03 PR 6401 burgers 200 x 50,00, 12%               1 200,00    -     ST 18% on 14 000,00 - 1 200,00 = 1 320,00
--   1003 co.1 20/03 RJ 6108 gift kits 10 x 400,00 to a consumer    480,00     -     DIFAL 8% = 320,00, FCP 2% = 80,00
--   1004 co.1 22/03 MS 5101 20 head of cattle x 2 500,00, deferred      -       -     FUNDERSUL 1,5% of 50 000,00 = 750,00
--   1005 co.1 25/03 cancelled (values 0)                                 -       -
--   3001 co.3 10/03 (company of another CNPJ: not in the group)     (999,99)
--   debit                                                          6 480,00  750,00
-- Entries (V_NOTA_ENTRADA_ICMS, by DATA_SAIDA_ENTRADA)
--   55001 co.1 02/03 MS 1101 8 head of cattle x 2 500,00, 12%      2 400,00    -
--   77010 co.2 06/03 SP 2101 trays 3 000 x 2,00, 7%, IPI 10%         420,00  600,00
--   88020 co.1 28/03 PR 2411 20 burgers returned, 12%                120,00    -     ST returned 132,00
--   99030 co.1 12/03 SP 2556 cleaning material for own use              -       -     own DIFAL 200,00 (MS70000001)
--   55090 co.1 03/04 (entered in April: not in March)               (300,00)
--   credit                                                         2 940,00  600,00
-- Adjustment lines: typed by the user, "Outros débitos" 100,00 and "Dedução de
-- incentivo" 50,00; written by the computation, the presumed credit 750,00
-- (Outros Créditos, under the document adjustment code MS10000001 that C197
-- declares, so E110 counts it in VL_AJ_CREDITOS) and the FUNDERSUL 750,00
-- (extra-assessment, due 10/04/2023); typed by the user after the CIAP book,
-- the month's CIAP credit 157,66 (Outros Créditos, 170_creditos_ciap.sql).
--
-- Expected after "Apurar":
--   ICMS  total debit  6 480,00 + 100,00                       = 6 580,00
--         subtotal     2 940,00 + 750,00 + 157,66              = 3 847,66
--         total credit 3 847,66 + 0,00 (February)              = 3 847,66
--         debit balance 6 580,00 - 3 847,66                    = 2 732,34
--         to pay        2 732,34 - 50,00                       = 2 682,34
--         extra-assessment (FUNDERSUL)                         =   750,00
--   IPI   total debit 750,00; total credit 600,00               =   600,00
--         to pay                                               =   150,00
--   ICMS ST  PR: 1 320,00 - 132,00                             = 1 188,00 to pay
--   DIFAL    RJ: 320,00 to pay;  FCP RJ: 80,00 to pay
--   FUNDERSUL 750,00 due 10/04/2023 (obligation "090", revenue 910)
--   No DIFAL warning: the book parameters carry the DIFAL codes.
-- Closing then asks for the payment data of the ICMS, of ICMS ST (PR), of
-- DIFAL (RJ) and of FCP (RJ).

-- Participants and items of the month.
INSERT OR IGNORE INTO "KORVA_VEN.ENTIDADE" (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, TIPO_PESSOA, CPF_CNPJ, RG_INSCRICAO, UF) VALUES
  (4101, '4101', 'Supermercado Campo Grande Ltda', 'J', '12345678000195', 'ISENTO', 'MS'),
  (4102, '4102', 'Distribuidora Paulista de Alimentos Ltda', 'J', '23456789000195', 'ISENTO', 'SP'),
  (4103, '4103', 'Comercial Paraná Atacado S.A.', 'J', '34567890000130', 'ISENTO', 'PR'),
  (4104, '4104', 'Ana Beatriz Souza', 'F', '12345678909', 'ISENTO', 'RJ'),
  (4105, '4105', 'Frigorífico Boi Pantaneiro Ltda', 'J', '45678901000175', 'ISENTO', 'MS'),
  (4106, '4106', 'Pecuária Rio Verde Ltda', 'J', '56789012000100', 'ISENTO', 'MS'),
  (4107, '4107', 'Embalagens Tietê Ltda', 'J', '67890123000116', 'ISENTO', 'SP');
-- Their addresses (city by its IBGE code).
UPDATE "KORVA_VEN.ENTIDADE" SET CODIGO_PAIS = 1,
       ENDERECO = CASE ID_ENTIDADE WHEN 4101 THEN 'Avenida Afonso Pena' WHEN 4102 THEN 'Rua Guaicurus'
                  WHEN 4103 THEN 'Rua XV de Novembro' WHEN 4104 THEN 'Rua Voluntários da Pátria'
                  WHEN 4105 THEN 'Rodovia BR-163' WHEN 4106 THEN 'Estrada Vicinal Rio Verde'
                  ELSE 'Avenida Tiradentes' END,
       NUMERO = CASE ID_ENTIDADE WHEN 4101 THEN '3200' WHEN 4102 THEN '1180' WHEN 4103 THEN '560'
                WHEN 4104 THEN '210' WHEN 4105 THEN 'km 466' WHEN 4106 THEN 's/n' ELSE '2044' END,
       BAIRRO = CASE ID_ENTIDADE WHEN 4101 THEN 'Centro' WHEN 4102 THEN 'Lapa' WHEN 4103 THEN 'Centro'
                WHEN 4104 THEN 'Botafogo' WHEN 4105 THEN 'Zona Rural' WHEN 4106 THEN 'Zona Rural' ELSE 'Centro' END,
       CODIGO_MUNICIPIO = CASE ID_ENTIDADE WHEN 4101 THEN 5002704 WHEN 4102 THEN 3550308 WHEN 4103 THEN 4106902
                          WHEN 4104 THEN 3304557 WHEN 4105 THEN 5002704 WHEN 4106 THEN 5007208 ELSE 3554508 END
 WHERE ID_ENTIDADE BETWEEN 4101 AND 4107;
INSERT OR IGNORE INTO "KORVA_MAT.NATUREZA_OPERACAO" (CODIGO_NATUREZA_OPERACAO, NOME) VALUES
  ('2411', 'Devolução de venda de produção em operação com ST'),
  ('2556', 'Compra de material para uso ou consumo'),
  ('6108', 'Venda de mercadoria a não contribuinte');
INSERT OR IGNORE INTO "KORVA_MAT.UNIDADE_MEDIDA" (CODIGO_UNIDADE_MEDIDA, DESCRICAO) VALUES
  ('KG', 'Quilograma'), ('UN', 'Unidade');
INSERT OR IGNORE INTO "KORVA_MAT.MATERIAL" (CODIGO_MATERIAL, NOME, TIPO_MATERIAL, CODIGO_UNIDADE_MEDIDA) VALUES
  (4201, 'Carne bovina resfriada', 'M', 'KG'),
  (4202, 'Linguiça defumada', 'M', 'KG'),
  (4203, 'Hambúrguer bovino congelado', 'M', 'UN'),
  (4204, 'Kit churrasco presente', 'M', 'UN'),
  (4205, 'Bovino vivo para abate', 'M', 'UN'),
  (4207, 'Bandeja de isopor', 'M', 'UN'),
  (4208, 'Detergente para limpeza industrial', 'M', 'UN');

-- History codes of the lines the computation writes, and the FUNDERSUL of the
-- order category 20 (cattle) in MS.
INSERT INTO "KORVA_FIS.HISTORICO_ICMS" (ID_HISTORICO_ICMS, DESCRICAO, CODIGO_SUBITEM, DESCRICAO_FUNDAMENTACAO_LEGAL,
  TIPO, ESTORNO, EXTRA_APURACAO, EFD_GIA, DIEF, CODIGO_AJUSTE) VALUES
  (101, 'Contribuição ao FUNDERSUL', '014.02', 'Contribuição ao FUNDERSUL sobre saídas com diferimento', 'D', 0, 1, 1, 0, 'MS050001'),
  (102, 'Crédito presumido - carnes', '007.01', 'Crédito presumido nas saídas de carnes', 'C', 0, 0, 1, 0, 'MS020001');
INSERT INTO "KORVA_VEN.CATEGORIA_AJUSTES_EFD" (ID_CATEGORIA_AJUSTES_EFD, FINALIDADE, UF, ID_CATEGORIA, ID_HISTORICO_ICMS,
  CODIGO_AJUSTE_DOC_FISCAL, PERCENTUAL) VALUES
  (1, 'FU', 'MS', 20, 101, 'MS51000001', 1.5);

-- The lines the user typed into March.
INSERT INTO "KORVA_FIS.APURACAO_ICMS_ITEM" (ID_APURACAO_ICMS_ITEM, ID_APURACAO_ICMS, ID_HISTORICO_ICMS, VALOR, OBSERVACAO,
  CODIGO_AJUSTE, ORIGEM, AUTOMATICO) VALUES
  (4001, 3, 2, 100.00, 'Diferença de débito apurada na conferência', 'MS000099', 'M', 0),
  (4002, 3, 6, 50.00, 'Dedução de incentivo do período', 'MS040099', 'M', 0);
UPDATE "KORVA.SEQUENCES" SET VALOR = 4002 WHERE NOME = 'KORVA_FIS.SQ_APURACAO_ICMS_ITEM' AND VALOR < 4002;

INSERT INTO "KORVA_FIS.V_NOTA_SAIDA_ICMS" (CODIGO_EMPRESA, ID_ITEM_NOTA, SEQUENCIAL_NOTA, ID_NOTA_FISCAL, NUMERO, SERIE, MODELO, ESPECIE, CHAVE, DATA_EMISSAO, DATA_SAIDA_ENTRADA, COD_SIT, SITUACAO_NFE, FORMA_EMISSAO, REGISTRO_EFD, GERAREGISTROITEM, ID_ENTIDADE, CPF_CNPJ, RAZAO_SOCIAL, RG_INSCRICAO, TIPO_PESSOA, UF, CFOP, CODIGO_MATERIAL, CODIGO_PRODUTO, DESCRICAO, NCM, UNIDADE_MEDIDA, QUANTIDADE, VALOR_UNITARIO, TOTAL_ITEM, VALOR_DESCONTO, DESPESAS_ACESSORIAS, VALOR_CONTABIL, CST_ICMS, BASE_CALCULO_ICMS, ALIQUOTA_ICMS, VALOR_ICMS, VALOR_ICMS_ISENTAS, VALOR_ICMS_OUTRAS, BASE_CALCULO_ICMS_ST, ALIQUOTA_ICMS_ST, VALOR_ICMS_ST, CST_IPI, BASE_CALCULO_IPI, ALIQUOTA_IPI, VLR_IPI_ITEM, DIFERENCIAL_ALIQUOTA_ICMS, VALOR_ICMS_DIFERENCIAL, VALOR_FCP, COD_AJUSTE_DIFAL, ID_CATEGORIA, CATEGORIA, COD_AJUSTE_CREDITO_PRESUMIDO, COD_AJUSTE_PRESUMIDO_APURACAO, ID_HISTORICO_CRED_PRESUMIDO, DESCRICAO_HIST_CRED_PRESUMIDO, BASE_CREDITO_PRESUMIDO, ALIQUOTA_CREDITO_PRESUMIDO, VALOR_CREDITO_PRESUMIDO, SIMPLES_NACIONAL) VALUES
  (1, 401011, 40101, 40101, '1001', '1', '55', 'NFE', '50230311222333000181550010000010011000070071', '2023-03-03', '2023-03-03', '00', 'A', '1', 'C100', 1, 4101, '12345678000195', 'Supermercado Campo Grande Ltda', 'ISENTO', 'J', 'MS', '5101', 4201, '4201', 'Carne bovina resfriada', '02013000', 'KG', 1000.00, 25.00, 25000.00, 0.00, 0.00, 25000.00, '000', 25000.00, 12.00, 3000.00, 0.00, 0.00, 0.00, 0.00, 0.00, '53', 0.00, 0.00, 0.00, 0.00, 0.00, 0.00, NULL, 10, NULL, 'MS10000001', 'MS10000001', 102, 'Crédito presumido - carnes', 25000.00, 3.00, 750.00, 0),
  (1, 401021, 40102, 40102, '1002', '1', '55', 'NFE', '50230311222333000181550010000010021000070141', '2023-03-08', '2023-03-08', '00', 'A', '1', 'C100', 1, 4102, '23456789000195', 'Distribuidora Paulista de Alimentos Ltda', 'ISENTO', 'J', 'SP', '6101', 4202, '4202', 'Linguiça defumada', '16010000', 'KG', 500.00, 30.00, 15000.00, 0.00, 0.00, 15750.00, '000', 15000.00, 12.00, 1800.00, 0.00, 0.00, 0.00, 0.00, 0.00, '50', 15000.00, 5.00, 750.00, 0.00, 0.00, 0.00, NULL, 10, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0),
  (2, 402011, 40201, 40201, '2001', '1', '55', 'NFE', '50230311222333000181550010000020011000140074', '2023-03-15', '2023-03-15', '00', 'A', '1', 'C100', 1, 4103, '34567890000130', 'Comercial Paraná Atacado S.A.', 'ISENTO', 'J', 'PR', '6401', 4203, '4203', 'Hambúrguer bovino congelado', '16025000', 'UN', 200.00, 50.00, 10000.00, 0.00, 0.00, 11320.00, '010', 10000.00, 12.00, 1200.00, 0.00, 0.00, 14000.00, 18.00, 1320.00, '53', 0.00, 0.00, 0.00, 0.00, 0.00, 0.00, NULL, 10, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0),
  (1, 401031, 40103, 40103, '1003', '1', '55', 'NFE', '50230311222333000181550010000010031000070211', '2023-03-20', '2023-03-20', '00', 'A', '1', 'C100', 1, 4104, '12345678909', 'Ana Beatriz Souza', 'ISENTO', 'F', 'RJ', '6108', 4204, '4204', 'Kit churrasco presente', '16025000', 'UN', 10.00, 400.00, 4000.00, 0.00, 0.00, 4000.00, '000', 4000.00, 12.00, 480.00, 0.00, 0.00, 0.00, 0.00, 0.00, '53', 0.00, 0.00, 0.00, 8.00, 320.00, 80.00, NULL, 10, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0),
  (1, 401041, 40104, 40104, '1004', '1', '55', 'NFE', '50230311222333000181550010000010041000070286', '2023-03-22', '2023-03-22', '00', 'A', '1', 'C100', 1, 4105, '45678901000175', 'Frigorífico Boi Pantaneiro Ltda', 'ISENTO', 'J', 'MS', '5101', 4205, '4205', 'Bovino vivo para abate', '01022990', 'UN', 20.00, 2500.00, 50000.00, 0.00, 0.00, 50000.00, '051', 0.00, 0.00, 0.00, 0.00, 50000.00, 0.00, 0.00, 0.00, '53', 0.00, 0.00, 0.00, 0.00, 0.00, 0.00, NULL, 20, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0),
  (1, 401051, 40105, 40105, '1005', '1', '55', 'NFE', '50230311222333000181550010000010051000070356', '2023-03-25', '2023-03-25', '02', 'C', '1', 'C100', 1, 4101, '12345678000195', 'Supermercado Campo Grande Ltda', 'ISENTO', 'J', 'MS', '5101', 4201, '4201', 'Carne bovina resfriada', '02013000', 'KG', 0.00, 0.00, 0.00, 0.00, 0.00, 0.00, '000', 0.00, 0.00, 0.00, 0.00, 0.00, 0.00, 0.00, 0.00, '53', 0.00, 0.00, 0.00, 0.00, 0.00, 0.00, NULL, 10, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0),
  (3, 403011, 40301, 40301, '3001', '1', '55', 'NFE', '31230344555666000181550010000030011000210071', '2023-03-10', '2023-03-10', '00', 'A', '1', 'C100', 1, 4101, '12345678000195', 'Supermercado Campo Grande Ltda', 'ISENTO', 'J', 'MS', '6101', 4201, '4201', 'Carne bovina resfriada', '02013000', 'KG', 333.33, 25.00, 8333.25, 0.00, 0.00, 8333.25, '000', 8333.25, 12.00, 999.99, 0.00, 0.00, 0.00, 0.00, 0.00, '53', 0.00, 0.00, 0.00, 0.00, 0.00, 0.00, NULL, 10, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0);

INSERT INTO "KORVA_FIS.V_NOTA_ENTRADA_ICMS" (CODIGO_EMPRESA, ID_ITEM_NOTA, SEQUENCIAL_NOTA, ID_NOTA_FISCAL, NUMERO, SERIE, MODELO, ESPECIE, CHAVE, DATA_EMISSAO, DATA_SAIDA_ENTRADA, COD_SIT, SITUACAO_NFE, FORMA_EMISSAO, REGISTRO_EFD, GERAREGISTROITEM, ID_ENTIDADE, CPF_CNPJ, RAZAO_SOCIAL, RG_INSCRICAO, TIPO_PESSOA, UF, CFOP, CODIGO_MATERIAL, CODIGO_PRODUTO, DESCRICAO, NCM, UNIDADE_MEDIDA, QUANTIDADE, VALOR_UNITARIO, TOTAL_ITEM, VALOR_DESCONTO, DESPESAS_ACESSORIAS, VALOR_CONTABIL, CST_ICMS, BASE_CALCULO_ICMS, ALIQUOTA_ICMS, VALOR_ICMS, VALOR_ICMS_ISENTAS, VALOR_ICMS_OUTRAS, BASE_CALCULO_ICMS_ST, ALIQUOTA_ICMS_ST, VALOR_ICMS_ST, CST_IPI, BASE_CALCULO_IPI, ALIQUOTA_IPI, VLR_IPI_ITEM, DIFERENCIAL_ALIQUOTA_ICMS, VALOR_ICMS_DIFERENCIAL, VALOR_FCP, COD_AJUSTE_DIFAL, ID_CATEGORIA, CATEGORIA, COD_AJUSTE_CREDITO_PRESUMIDO, COD_AJUSTE_PRESUMIDO_APURACAO, ID_HISTORICO_CRED_PRESUMIDO, DESCRICAO_HIST_CRED_PRESUMIDO, BASE_CREDITO_PRESUMIDO, ALIQUOTA_CREDITO_PRESUMIDO, VALOR_CREDITO_PRESUMIDO, SIMPLES_NACIONAL) VALUES
  (1, 405011, 40501, 40501, '55001', '1', '55', 'NFE', '50230256789012000100550010000550011003850077', '2023-02-27', '2023-03-02', '00', 'A', '1', 'C100', 1, 4106, '56789012000100', 'Pecuária Rio Verde Ltda', 'ISENTO', 'J', 'MS', '1101', 4205, '4205', 'Bovino vivo para abate', '01022990', 'UN', 8.00, 2500.00, 20000.00, 0.00, 0.00, 20000.00, '000', 20000.00, 12.00, 2400.00, 0.00, 0.00, 0.00, 0.00, 0.00, '03', 0.00, 0.00, 0.00, 0.00, 0.00, 0.00, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0),
  (2, 405021, 40502, 40502, '77010', '1', '55', 'NFE', '35230367890123000116550010000770101005390707', '2023-03-03', '2023-03-06', '00', 'A', '1', 'C100', 1, 4107, '67890123000116', 'Embalagens Tietê Ltda', 'ISENTO', 'J', 'SP', '2101', 4207, '4207', 'Bandeja de isopor', '39211900', 'UN', 3000.00, 2.00, 6000.00, 0.00, 0.00, 6600.00, '000', 6000.00, 7.00, 420.00, 0.00, 0.00, 0.00, 0.00, 0.00, '00', 6000.00, 10.00, 600.00, 0.00, 0.00, 0.00, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0),
  (1, 405031, 40503, 40503, '88020', '1', '55', 'NFE', '41230334567890000130550010000880201006161404', '2023-03-27', '2023-03-28', '00', 'A', '1', 'C100', 1, 4103, '34567890000130', 'Comercial Paraná Atacado S.A.', 'ISENTO', 'J', 'PR', '2411', 4203, '4203', 'Hambúrguer bovino congelado', '16025000', 'UN', 20.00, 50.00, 1000.00, 0.00, 0.00, 1132.00, '010', 1000.00, 12.00, 120.00, 0.00, 0.00, 1400.00, 18.00, 132.00, '03', 0.00, 0.00, 0.00, 0.00, 0.00, 0.00, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0),
  (1, 405041, 40504, 40504, '99030', '1', '55', 'NFE', '35230367890123000116550010000990301006932103', '2023-03-10', '2023-03-12', '00', 'A', '1', 'C100', 1, 4107, '67890123000116', 'Embalagens Tietê Ltda', 'ISENTO', 'J', 'SP', '2556', 4208, '4208', 'Detergente para limpeza industrial', '34022000', 'UN', 100.00, 20.00, 2000.00, 0.00, 0.00, 2000.00, '090', 0.00, 0.00, 0.00, 0.00, 2000.00, 0.00, 0.00, 0.00, '03', 0.00, 0.00, 0.00, 10.00, 200.00, 0.00, 'MS70000001', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0),
  (1, 405051, 40505, 40505, '55090', '1', '55', 'NFE', '50230356789012000100550010000550901003856303', '2023-03-30', '2023-04-03', '00', 'A', '1', 'C100', 1, 4106, '56789012000100', 'Pecuária Rio Verde Ltda', 'ISENTO', 'J', 'MS', '1101', 4205, '4205', 'Bovino vivo para abate', '01022990', 'UN', 1.00, 2500.00, 2500.00, 0.00, 0.00, 2500.00, '000', 2500.00, 12.00, 300.00, 0.00, 0.00, 0.00, 0.00, 0.00, '03', 0.00, 0.00, 0.00, 0.00, 0.00, 0.00, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0);
