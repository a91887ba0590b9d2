-- March 2013 of the demo group, the month whose EFD file is written in layout
-- "007": the fiscal-year configuration of 2013, company 1's assessment (id
-- 13003) with the accounting office whose e-mail "007" requires, its
-- invoices and three adjustment lines typed by the fiscal department. The
-- demo's creation computes and closes it before March 2014. Participants and
-- items are the later months'.
--
-- Exits (V_NOTA_SAIDA_ICMS, by DATA_EMISSAO)                        ICMS      IPI    ST
--   251  co.1 05/03 MS 5101 NF-e, beef 200 kg x 23,00, 12%          552,00     -      -
--   252  co.1 18/03 PE 6401 NF-e, milk 2 000 x 4,50, 12%, ST 18%
--        on 11 250,00 (Supermercado Boa Praça, substituted in PE)   1 080,00    -    945,00
--   253  co.1 21/03 SP 6101 NF-e, sausage 200 kg x 30,00, 12%,
--        IPI 5%                                                     720,00   300,00   -
-- Entries (V_NOTA_ENTRADA_ICMS, by DATA_SAIDA_ENTRADA)
--   3412 co.1 07/03 SP 2101 Laticínios Cerrado, 400 kg of coarse salt
--        x 1,00, 12%                                                 48,00     -      -
-- Adjustment lines typed by the user, one of each kind of history:
-- "Outros débitos" 100,00 (MS000099), "Outros créditos" 80,00 (MS020099),
-- "Dedução de incentivo" 50,00 (MS040099).
--
-- Expected after "Apurar":
--   ICMS  debit 2 352,00 + 100,00 = 2 452,00; credit 48,00 + 80,00 = 128,00;
--         debit balance 2 324,00; to pay 2 324,00 - 50,00 = 2 274,00
--   IPI   debit 300,00, to pay 300,00
--   ICMS ST  PE: 945,00 to pay
-- Access keys: the issuer's state, the month, the issuer's CNPJ, the model,
-- series 001, the number, issue type 1, a code and the check digit.

-- That year's fiscal-year configuration and the assessment, as 2014's a year
-- earlier, without a stock account (the layout's window chooses none).
SELECT DEMO_COPIA('KORVA_FIS.CONFIGURACAO_EXERCICIO', 'ID_CONFIGURACAO_EXERCICIO = 14001');
UPDATE COPIA SET ID_CONFIGURACAO_EXERCICIO = 13001, DATA_INICIO = '2013-01-01', DATA_FINAL = '2013-12-01';
SELECT DEMO_GRAVA_COPIA();

SELECT DEMO_COPIA('KORVA_FIS.APURACAO_ICMS', 'ID_APURACAO_ICMS = 14003');
UPDATE COPIA SET ID_APURACAO_ICMS = 13003, DATA_INICIAL = '2013-03-01', DATA_FINAL = '2013-03-31', ANO = 2013,
       DATA_VENCIMENTO_RECOLHER = '2013-04-10', CODIGO_CONTA_CONTABIL = NULL;
SELECT DEMO_GRAVA_COPIA();

-- Exit: March 2014's beef NF-e with its own number, date, quantity and key.
SELECT DEMO_COPIA('KORVA_FIS.V_NOTA_SAIDA_ICMS', 'ID_NOTA_FISCAL = 140311');
UPDATE COPIA SET ID_ITEM_NOTA = 1303111, SEQUENCIAL_NOTA = 130311, ID_NOTA_FISCAL = 130311, NUMERO = '251',
       CHAVE = '50130311222333000181550010000002511130302517', DATA_EMISSAO = '2013-03-05',
       DATA_SAIDA_ENTRADA = '2013-03-05', QUANTIDADE = 200, VALOR_UNITARIO = 23, TOTAL_ITEM = 4600,
       VALOR_CONTABIL = 4600, VALOR_TOTAL = 4600, BASE_CALCULO_ICMS = 4600, VALOR_ICMS = 552;
SELECT DEMO_GRAVA_COPIA();

-- Exit with ST to Pernambuco: January 2023's milk to the same supermarket.
SELECT DEMO_COPIA('KORVA_FIS.V_NOTA_SAIDA_ICMS', 'ID_NOTA_FISCAL = 23110003');
UPDATE COPIA SET ID_ITEM_NOTA = 1303121, SEQUENCIAL_NOTA = 130312, ID_NOTA_FISCAL = 130312, NUMERO = '252',
       CHAVE = '50130311222333000181550010000002521130302522', DATA_EMISSAO = '2013-03-18 09:30:00',
       DATA_SAIDA_ENTRADA = '2013-03-18', QUANTIDADE = 2000, VALOR_UNITARIO = 4.5, TOTAL_ITEM = 9000,
       VALOR_CONTABIL = 9945, VALOR_TOTAL = 9945, BASE_CALCULO_ICMS = 9000, VALOR_ICMS = 1080,
       BASE_CALCULO_ICMS_ST = 11250, VALOR_ICMS_ST = 945, OBSERVACOES = NULL;
SELECT DEMO_GRAVA_COPIA();

-- Exit with IPI: March 2023's sausage to São Paulo.
SELECT DEMO_COPIA('KORVA_FIS.V_NOTA_SAIDA_ICMS', 'ID_NOTA_FISCAL = 40102');
UPDATE COPIA SET ID_ITEM_NOTA = 1303131, SEQUENCIAL_NOTA = 130313, ID_NOTA_FISCAL = 130313, NUMERO = '253',
       CHAVE = '50130311222333000181550010000002531130302538', DATA_EMISSAO = '2013-03-21',
       DATA_SAIDA_ENTRADA = '2013-03-21', QUANTIDADE = 200, VALOR_UNITARIO = 30, TOTAL_ITEM = 6000,
       VALOR_CONTABIL = 6300, VALOR_TOTAL = 6300, BASE_CALCULO_ICMS = 6000, VALOR_ICMS = 720,
       BASE_CALCULO_IPI = 6000, VLR_IPI_ITEM = 300;
SELECT DEMO_GRAVA_COPIA();

-- Entry: March 2014's salt from the same supplier.
SELECT DEMO_COPIA('KORVA_FIS.V_NOTA_ENTRADA_ICMS', 'ID_NOTA_FISCAL = 140321');
UPDATE COPIA SET ID_ITEM_NOTA = 1303211, SEQUENCIAL_NOTA = 130321, ID_NOTA_FISCAL = 130321, NUMERO = '3412',
       CHAVE = '35130333444555000181550010000034121130334125', DATA_EMISSAO = '2013-03-06',
       DATA_SAIDA_ENTRADA = '2013-03-07', QUANTIDADE = 400, TOTAL_ITEM = 400, VALOR_CONTABIL = 400,
       BASE_CALCULO_ICMS = 400, VALOR_ICMS = 48, VALOR_TOTAL = 400;
SELECT DEMO_GRAVA_COPIA();

-- The month's adjustment lines, typed before the computation.
INSERT INTO "KORVA_FIS.APURACAO_ICMS_ITEM" (ID_APURACAO_ICMS_ITEM, ID_APURACAO_ICMS, ID_HISTORICO_ICMS, VALOR,
  OBSERVACAO, CODIGO_AJUSTE, ORIGEM, AUTOMATICO) VALUES
  (130391, 13003, 2, 100.00, 'Diferença de débito apurada na conferência', 'MS000099', 'M', 0),
  (130392, 13003, 4, 80.00, 'Crédito de ICMS de período anterior não lançado', 'MS020099', 'M', 0),
  (130393, 13003, 6, 50.00, 'Dedução de incentivo do período', 'MS040099', 'M', 0);
