-- A company group of its own in Bahia, for the DMA and the PGVAT: head
-- office 20 in Salvador and its branch 21 in Feira de Santana (one CNPJ),
-- with the fiscal-year configuration of its accountant and the invoices of
-- January 2023 (assessment 2001, left open here: the demo's creation
-- computes and closes it through the program, as a person would).
--
-- Exits (by DATA_EMISSAO)                                                ICMS
--   301 co.20 10/01 BA 5101 chocolate 100 CX x 45,00, 19%                855,00
--   302 co.20 18/01 SP 6101 chocolate 200 CX x 40,00, 7%                 560,00
--   303 co.21 20/01 EX 7101 chocolate 50 CX x 60,00, export (exempt)        -
-- Entries (by DATA_SAIDA_ENTRADA)
--   88001 co.20 issued 29/12/2022, entered 03/01 BA 1101 cocoa 5 000 kg x 12,00, deferred   -
--   88002 co.20 12/01 SP 2101 packaging 1 000 UN x 1,50, 7%                 105,00
--   88003 co.21 16/01 BA 1556 cleaning material for own use 230,00            -
-- Expected after "Apurar": debit 1 415,00, credit 105,00, to pay 1 310,00.

INSERT OR IGNORE INTO "KORVA_FIN.CIDADE" (CODIGO_CIDADE, NOME, UF, CODIGO_IBGE, CODIGO_PAIS) VALUES
  (2927408, 'Salvador', 'BA', 2927408, 1), (2910800, 'Feira de Santana', 'BA', 2910800, 1);
INSERT OR IGNORE INTO "KORVA_FIN.CEP" (CEP, CODIGO_CIDADE, LOGRADOURO, BAIRRO) VALUES
  ('40015-970', 2927408, 'Avenida da França', 'Comércio'), ('40020-000', 2927408, 'Rua Chile', 'Centro'),
  ('44001-000', 2910800, 'Avenida Getúlio Vargas', 'Centro');

INSERT INTO "KORVA_FIS.EMPRESA" (CODIGO_EMPRESA, RAZAO_SOCIAL, FANTASIA, CGC, INSCRICAO_ESTADUAL, UF, TIPO_PESSOA,
  CEP, ENDERECO, NUMERO, BAIRRO, TELEFONE, EMAIL, VERSAO_PREF, PERFIL_EFD, GERA_BLOCO_1400) VALUES
  (20, 'Cacau Recôncavo Alimentos Ltda', 'Cacau Recôncavo Matriz', '13344455000176', '123456748', 'BA', 'J',
   '40015-970', 'Avenida da França', '393', 'Comércio', '7133270011', 'fiscal@cacaureconcavo.com.br', '0210', 'A', '0'),
  (21, 'Cacau Recôncavo Alimentos Ltda', 'Cacau Recôncavo Feira', '13344455000176', '076543224', 'BA', 'J',
   '44001-000', 'Avenida Getúlio Vargas', '1500', 'Centro', '7536220012', 'feira@cacaureconcavo.com.br', '0210', 'A', '0');
INSERT INTO "KORVA_FIS.FILIAL" (CODIGO_EMPRESA, CODIGO_EMPRESA_FILIAL, COLIGADA) VALUES (20, 21, 0);

INSERT INTO "KORVA_FIS.CONFIGURACAO_EXERCICIO" (ID_CONFIGURACAO_EXERCICIO, CODIGO_EMPRESA, DATA_INICIO, DATA_FINAL,
  CONTADOR_NOME, CONTADOR_CPF, CONTADOR_CRC, END_ESCRITORIO_CONTABIL, NUM_ESCRITORIO_CONTABIL,
  BAIRRO_ESCRITORIO_CONTABIL, FONE_ESCRITORIO_CONTABIL, CEP_ESCRITORIO_CONTABIL) VALUES
  (2001, 20, '2023-01-01', '2023-12-01', 'Helena Matos Azevedo', '987.654.321-00', 'BA24681', 'Rua Chile', '22',
   'Centro', '(71) 3321-8800', '40020-000');

-- The states and their regions; 'DE' stands for abroad.
INSERT OR IGNORE INTO "KORVA_MAT.ESTADO" (UF, NOME, CODIGO_REGIAO_UF) VALUES
  ('AC', 'Acre', 'N'), ('AL', 'Alagoas', 'NE'), ('AM', 'Amazonas', 'N'), ('AP', 'Amapá', 'N'),
  ('BA', 'Bahia', 'NE'), ('CE', 'Ceará', 'NE'), ('DF', 'Distrito Federal', 'CO'), ('ES', 'Espírito Santo', 'SE'),
  ('GO', 'Goiás', 'CO'), ('MA', 'Maranhão', 'NE'), ('MG', 'Minas Gerais', 'SE'), ('MS', 'Mato Grosso do Sul', 'CO'),
  ('MT', 'Mato Grosso', 'CO'), ('PA', 'Pará', 'N'), ('PB', 'Paraíba', 'NE'), ('PE', 'Pernambuco', 'NE'),
  ('PI', 'Piauí', 'NE'), ('PR', 'Paraná', 'S'), ('RJ', 'Rio de Janeiro', 'SE'), ('RN', 'Rio Grande do Norte', 'NE'),
  ('RO', 'Rondônia', 'N'), ('RR', 'Roraima', 'N'), ('RS', 'Rio Grande do Sul', 'S'), ('SC', 'Santa Catarina', 'S'),
  ('SE', 'Sergipe', 'NE'), ('SP', 'São Paulo', 'SE'), ('TO', 'Tocantins', 'N'), ('EX', 'Exterior', 'DE');

INSERT INTO "KORVA_VEN.ENTIDADE" (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, TIPO_PESSOA, CPF_CNPJ, RG_INSCRICAO, UF,
  CODIGO_MUNICIPIO, ENDERECO, NUMERO, BAIRRO, CEP, TELEFONE, CODIGO_PAIS) VALUES
  (7201, '7201', 'Cooperativa Cacaueira do Sul da Bahia', 'J', '66778899000186', '654321027', 'BA', 2927408,
   'Rodovia BA-001', 'km 8', 'Zona Rural', '40020-000', '7332110001', 1058),
  (7202, '7202', 'Doces Paulistas Ltda', 'J', '99887766000105', 'ISENTO', 'SP', 3550308,
   'Avenida Paulista', '900', 'Bela Vista', '01310-100', '1132840002', 1058),
  (7203, '7203', 'Chocolaterie de Lyon SARL', 'E', NULL, NULL, 'EX', NULL,
   'Rue de la République', '12', 'Lyon', NULL, NULL, 2755),
  (7204, '7204', 'Mercado Bom Preço Ltda', 'J', '55443322000105', '307123464', 'BA', 2927408,
   'Rua Chile', '40', 'Centro', '40020-000', '7133220003', 1058);

INSERT INTO "KORVA_FIS.APURACAO_ICMS" (ID_APURACAO_ICMS, CODIGO_EMPRESA, TIPO, DATA_INICIAL, DATA_FINAL, ANO, MES,
  NOME_CONTADOR, CPF_CONTADOR, CRC_CONTADOR, TIPO_ESCRITURACAO, ATIVIDADE_PREPONDERANTE, GERA_BLOCO_1400,
  GERA_BLOCO_K, ID_TABELA_OBRIGACAO_ICMS, CODIGO_RECEITA_EFD, DATA_VENCIMENTO_RECOLHER) VALUES
  (2001, 20, 'P', '2023-01-01', '2023-01-31', 2023, 1, 'Helena Matos Azevedo', '98765432100', 'BA24681', 0, 0,
   '0', 0, 1, '0759', '2023-02-09');

INSERT INTO "KORVA_FIS.V_NOTA_SAIDA_ICMS" (CODIGO_EMPRESA, ID_ITEM_NOTA, SEQUENCIAL_NOTA, ID_NOTA_FISCAL, NUMERO,
  SERIE, MODELO, ESPECIE, CHAVE, DATA_EMISSAO, DATA_SAIDA_ENTRADA, COD_SIT, SITUACAO_NFE, REGISTRO_EFD,
  GERAREGISTROITEM, ID_ENTIDADE, CPF_CNPJ, RAZAO_SOCIAL, RG_INSCRICAO, TIPO_PESSOA, UF, CFOP, CODIGO_PRODUTO,
  DESCRICAO, NCM, UNIDADE_MEDIDA, QUANTIDADE, VALOR_UNITARIO, TOTAL_ITEM, VALOR_CONTABIL, CST_ICMS,
  BASE_CALCULO_ICMS, ALIQUOTA_ICMS, VALOR_ICMS, VALOR_ICMS_ISENTAS, VALOR_ICMS_OUTRAS, BASE_CALCULO_ICMS_ST,
  VALOR_ICMS_ST, VALOR_TOTAL, TOTAL_PRODUTOS, TIPO_DOCUMENTO, EMITENTE, CODIGO_CHAVE) VALUES
  (20, 710301, 710301, 710301, '301', '1', '55', 'NFE', '29230113344455000176550010000003011000103012',
   '2023-01-10', '2023-01-10', '00', 'A', 'C100', 1, 7204, '55443322000105', 'Mercado Bom Preço Ltda', '307123464',
   'J', 'BA', '5101', 'P500', 'Chocolate ao leite 100 g', '18063210', 'CX', 100, 45, 4500, 4500, '000',
   4500, 19, 855, 0, 0, 0, 0, 4500, 4500, 1, 0, 31),
  (20, 710302, 710302, 710302, '302', '1', '55', 'NFE', '29230113344455000176550010000003021000103028',
   '2023-01-18', '2023-01-18', '00', 'A', 'C100', 1, 7202, '99887766000105', 'Doces Paulistas Ltda', 'ISENTO',
   'J', 'SP', '6101', 'P500', 'Chocolate ao leite 100 g', '18063210', 'CX', 200, 40, 8000, 8000, '000',
   8000, 7, 560, 0, 0, 0, 0, 8000, 8000, 1, 0, 31),
  (21, 710303, 710303, 710303, '303', '1', '55', 'NFE', '29230113344455000176550010000003031000103033',
   '2023-01-20', '2023-01-20', '00', 'A', 'C100', 1, 7203, NULL, 'Chocolaterie de Lyon SARL', NULL,
   'E', 'EX', '7101', 'P510', 'Chocolate 70% cacau 100 g', '18063210', 'CX', 50, 60, 3000, 3000, '041',
   0, 0, 0, 3000, 0, 0, 0, 3000, 3000, 1, 0, 31);

INSERT INTO "KORVA_FIS.V_NOTA_ENTRADA_ICMS" (CODIGO_EMPRESA, ID_ITEM_NOTA, SEQUENCIAL_NOTA, ID_NOTA_FISCAL, NUMERO,
  SERIE, MODELO, ESPECIE, CHAVE, DATA_EMISSAO, DATA_SAIDA_ENTRADA, COD_SIT, SITUACAO_NFE, REGISTRO_EFD,
  GERAREGISTROITEM, ID_ENTIDADE, CPF_CNPJ, RAZAO_SOCIAL, RG_INSCRICAO, TIPO_PESSOA, UF, CFOP, CODIGO_MATERIAL,
  CODIGO_PRODUTO, DESCRICAO, NCM, UNIDADE_MEDIDA, QUANTIDADE, VALOR_UNITARIO, TOTAL_ITEM, VALOR_CONTABIL, CST_ICMS,
  BASE_CALCULO_ICMS, ALIQUOTA_ICMS, VALOR_ICMS, VALOR_ICMS_ISENTAS, VALOR_ICMS_OUTRAS, BASE_CALCULO_ICMS_ST,
  VALOR_ICMS_ST, VALOR_TOTAL, TOTAL_PRODUTOS, TIPO_DOCUMENTO, EMITENTE, ORIGEM, CODIGO_CHAVE) VALUES
  (20, 788001, 788001, 788001, '88001', '1', '55', 'NFE', '29221266778899000186550010000880011000880012',
   '2022-12-29', '2023-01-03', '00', 'A', 'C100', 1, 7201, '66778899000186', 'Cooperativa Cacaueira do Sul da Bahia',
   '654321027', 'J', 'BA', '1101', 7101, 'M7101', 'Cacau em amêndoas', '18010000', 'KG', 5000, 12, 60000, 60000,
   '051', 0, 0, 0, 0, 60000, 0, 0, 60000, 60000, 0, 1, 'ES', 31),
  (20, 788002, 788002, 788002, '88002', '1', '55', 'NFE', '35230199887766000105550010000880021000880028',
   '2023-01-12', '2023-01-12', '00', 'A', 'C100', 1, 7202, '99887766000105', 'Doces Paulistas Ltda', 'ISENTO',
   'J', 'SP', '2101', 7102, 'M7102', 'Caixa de papelão para 24 unidades', '48191000', 'UN', 1000, 1.5, 1500, 1500,
   '000', 1500, 7, 105, 0, 0, 0, 0, 1500, 1500, 0, 1, 'ES', 31),
  (21, 788003, 788003, 788003, '88003', '1', '55', 'NFE', '29230155443322000105550010000880031000880036',
   '2023-01-16', '2023-01-16', '00', 'A', 'C100', 1, 7204, '55443322000105', 'Mercado Bom Preço Ltda', '307123464',
   'J', 'BA', '1556', 7103, 'M7103', 'Material de limpeza', '34022000', 'UN', 1, 230, 230, 230,
   '090', 0, 0, 0, 0, 230, 0, 0, 230, 230, 0, 1, 'ES', 31);
