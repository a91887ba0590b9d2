-- March 2020 of the demo group, the month whose EFD file is written in layout
-- "014": the fiscal-year configuration of 2020, company 1's assessment (id
-- 20003) and its invoices, company 2's exit of the month (same CNPJ, so the
-- group's; layout "014" declares one company and leaves it out) and card
-- coupons of both companies (register 1600). The demo's creation computes and
-- closes it as it does March 2022. Participants and items are the 2023 month's.
--
-- Exits (V_NOTA_SAIDA_ICMS, by DATA_EMISSAO)                         ICMS     IPI
--   601 co.1 04/03 MS 5101 beef 900 kg x 19,00, 12%             2052.00       -
--   602 co.1 11/03 SP 6101 sausage 300 kg x 30,00, 12%, IPI 5%     1080.00  450.00
--   603 co.1 18/03 cancelled (values 0)                                  -       -
--   651 co.2 15/03 MS 5101 beef 100 kg x 20,00, exempt (company 2)          -       -
-- Entries (V_NOTA_ENTRADA_ICMS, by DATA_SAIDA_ENTRADA)
--   56001 co.1 07/03 MS 1101 4 head of cattle x 2400,00, 12%        1152.00       -
-- Card coupons: co.1 on 20/03, 50,00 by credit and 30,00 by debit card; co.2
-- on 22/03, 40,00 by credit card (the operator of the 2023 month).
--
-- The assessment, of the group: ICMS debit 3132.00, credit 1152.00, IPI 450.00
-- (company 2's exit is exempt, so the one-company file of layout "014"
-- agrees with the assessment's figures).
-- Access keys: state 50, March 2020, the issuer's CNPJ, model 55, series 001,
-- the number, issue type 1, a code and the check digit.

-- That year's fiscal-year configuration and the assessment, as 2021's a year
-- earlier; the notes and card coupons as March 2021's, with their own numbers,
-- dates, quantities and keys.
SELECT DEMO_COPIA('KORVA_FIS.CONFIGURACAO_EXERCICIO', 'ID_CONFIGURACAO_EXERCICIO = 21001');
UPDATE COPIA SET ID_CONFIGURACAO_EXERCICIO = 20001, DATA_INICIO = '2020-01-01', DATA_FINAL = '2020-12-01';
SELECT DEMO_GRAVA_COPIA();

SELECT DEMO_COPIA('KORVA_FIS.APURACAO_ICMS', 'ID_APURACAO_ICMS = 21003');
UPDATE COPIA SET ID_APURACAO_ICMS = 20003, DATA_INICIAL = '2020-03-01', DATA_FINAL = '2020-03-31', ANO = 2020,
       DATA_VENCIMENTO_RECOLHER = '2020-04-10', EFD_CLAS_ESTAB_IND = '00';
SELECT DEMO_GRAVA_COPIA();

SELECT DEMO_COPIA('KORVA_FIS.V_NOTA_SAIDA_ICMS', 'ID_NOTA_FISCAL IN (210601, 210602, 210603, 210651)');
UPDATE COPIA SET ID_ITEM_NOTA = ID_ITEM_NOTA - 100000, SEQUENCIAL_NOTA = SEQUENCIAL_NOTA - 10000,
       ID_NOTA_FISCAL = ID_NOTA_FISCAL - 10000, DATA_EMISSAO = '2020' || substr(DATA_EMISSAO, 5),
       DATA_SAIDA_ENTRADA = '2020' || substr(DATA_SAIDA_ENTRADA, 5);
UPDATE COPIA SET CHAVE = '50200311222333000181550010000006011200601014', QUANTIDADE = 900, VALOR_UNITARIO = 19,
       TOTAL_ITEM = 17100, VALOR_CONTABIL = 17100, VALOR_TOTAL = 17100, BASE_CALCULO_ICMS = 17100, VALOR_ICMS = 2052
 WHERE ID_NOTA_FISCAL = 200601;
UPDATE COPIA SET CHAVE = '50200311222333000181550010000006021200601020', QUANTIDADE = 300, TOTAL_ITEM = 9000,
       VALOR_CONTABIL = 9450, VALOR_TOTAL = 9450, BASE_CALCULO_ICMS = 9000, VALOR_ICMS = 1080, BASE_CALCULO_IPI = 9000,
       VLR_IPI_ITEM = 450
 WHERE ID_NOTA_FISCAL = 200602;
UPDATE COPIA SET CHAVE = '50200311222333000181550010000006031200601035' WHERE ID_NOTA_FISCAL = 200603;
UPDATE COPIA SET CHAVE = '50200311222333000181550010000006511200651013' WHERE ID_NOTA_FISCAL = 200651;
SELECT DEMO_GRAVA_COPIA();

SELECT DEMO_COPIA('KORVA_FIS.V_NOTA_ENTRADA_ICMS', 'ID_NOTA_FISCAL = 215601');
UPDATE COPIA SET ID_ITEM_NOTA = 2056011, SEQUENCIAL_NOTA = 205601, ID_NOTA_FISCAL = 205601,
       CHAVE = '50200356789012000100550010000560011205600112', DATA_EMISSAO = '2020-03-05',
       DATA_SAIDA_ENTRADA = '2020-03-07', QUANTIDADE = 4, VALOR_UNITARIO = 2400, TOTAL_ITEM = 9600,
       TOTAL_PRODUTOS = 9600, VALOR_CONTABIL = 9600, VALOR_TOTAL = 9600, BASE_CALCULO_ICMS = 9600, VALOR_ICMS = 1152;
SELECT DEMO_GRAVA_COPIA();

-- The card coupons of 2021, a year earlier (the operator's tariffs as 2021
-- set them).
SELECT DEMO_COPIA('KORVA_PDV.CUPOM', 'ID_CUPOM IN (210301, 210302)');
UPDATE COPIA SET ID_CUPOM = ID_CUPOM - 10000, NUMERO = CAST(NUMERO - 1000 AS TEXT),
       DATA_EMISSAO = '2020' || substr(DATA_EMISSAO, 5);
SELECT DEMO_GRAVA_COPIA();
SELECT DEMO_COPIA('KORVA_PDV.CUPOM_RECEBIMENTO', 'ID_CUPOM IN (210301, 210302)');
UPDATE COPIA SET ID_CUPOM_RECEBIMENTO = ID_CUPOM_RECEBIMENTO - 10000, ID_CUPOM = ID_CUPOM - 10000;
SELECT DEMO_GRAVA_COPIA();
