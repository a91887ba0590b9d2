-- January 2011 of the demo group, the month whose EFD file is written in
-- layout "004" from the company list (company 1) and the period: the
-- fiscal-year configuration of 2011 and company 1's assessment (id 11001),
-- a month without documents whose figures are the adjustments the fiscal
-- department typed, one of each kind of history. The demo's creation
-- computes and closes it before the months of 2016.
--
-- Adjustments                                                     E111 code
--   other debits             250,00 (history 2, D)                MS009999
--   credit reversal           40,00 (history 3, C reversal)       MS019999
--   other credits            120,00 (history 4, C)                MS029999
--   debit reversal            30,00 (history 5, D reversal)       MS039999
--   deduction                 25,00 (history 6, E)                MS049999
-- Debit balance 250,00 + 40,00 - 120,00 - 30,00 = 140,00, less the deduction
-- 25,00: 115,00 to pay on 10/02/2011 (E116).

INSERT INTO "KORVA_FIS.CONFIGURACAO_EXERCICIO" (ID_CONFIGURACAO_EXERCICIO, CODIGO_EMPRESA, DATA_INICIO, DATA_FINAL,
  CONTADOR_NOME, CONTADOR_CPF, CONTADOR_CRC, END_ESCRITORIO_CONTABIL, NUM_ESCRITORIO_CONTABIL,
  BAIRRO_ESCRITORIO_CONTABIL, FONE_ESCRITORIO_CONTABIL, CEP_ESCRITORIO_CONTABIL, CNPJ_ESCRITORIO_CONTABIL,
  EMAIL_ESCRITORIO_CONTABIL) VALUES
  (11001, 1, '2011-01-01', '2011-12-31', 'Marta Ferreira Lopes', '529.982.247-25', 'MS-012345/O-6',
   'Rua 14 de Julho', '1200', 'Centro', '(67) 3321-4455', '79002333', '22.333.444/0001-81',
   'escritorio@contabilpantanal.com.br');

SELECT DEMO_COPIA('KORVA_FIS.APURACAO_ICMS', 'ID_APURACAO_ICMS = 1');
UPDATE COPIA SET ID_APURACAO_ICMS = 11001, DATA_INICIAL = '2011-01-01', DATA_FINAL = '2011-01-31', ANO = 2011, MES = 1,
       DATA_VENCIMENTO_RECOLHER = '2011-02-10';
SELECT DEMO_GRAVA_COPIA();

-- The lines the user typed into January.
INSERT INTO "KORVA_FIS.APURACAO_ICMS_ITEM" (ID_APURACAO_ICMS_ITEM, ID_APURACAO_ICMS, ID_HISTORICO_ICMS, VALOR, OBSERVACAO,
  ORIGEM, AUTOMATICO) VALUES
  (110011, 11001, 2, 250.00, 'Diferença de débito apurada na conferência', 'M', 0),
  (110012, 11001, 3, 40.00, 'Estorno de crédito de material de uso e consumo', 'M', 0),
  (110013, 11001, 4, 120.00, 'Crédito de ICMS pago a maior em dezembro', 'M', 0),
  (110014, 11001, 5, 30.00, 'Estorno de débito de nota fiscal emitida em duplicidade', 'M', 0),
  (110015, 11001, 6, 25.00, 'Dedução de incentivo do período', 'M', 0);
