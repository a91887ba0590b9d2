-- Assessments of the demo group (company 1, consolidating company 2) in 2023:
-- January and February closed, March open; the accountant, the accounting
-- office (an entity with an active supplier row), the history codes and the
-- ICMS obligation codes they use.

UPDATE "KORVA_FIS.EMPRESA" SET VERSAO_PREF = '0210', PERFIL_EFD = 'A', GERA_BLOCO_1400 = '0',
       GERA_BLOCO_1010_EFD_FISCAL = 1, GERAR_REGISTRO_C197 = 1
 WHERE CODIGO_EMPRESA IN (1, 2);
UPDATE "KORVA_FIS.EMPRESA" SET VERSAO_PREF = '0200', PERFIL_EFD = 'B', GERA_BLOCO_1400 = '0',
       GERA_BLOCO_1010_EFD_FISCAL = 0, GERAR_REGISTRO_C197 = 0
 WHERE CODIGO_EMPRESA = 3;

INSERT INTO "KORVA_VEN.ENTIDADE" (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, NOME_FANTASIA, TIPO_PESSOA, CPF_CNPJ,
  RG_INSCRICAO, UF, CODIGO_MUNICIPIO, ENDERECO, NUMERO, BAIRRO, CEP, TELEFONE, E_MAIL) VALUES
  (9001, '9001', 'Contabilidade Pantanal Ltda', 'Contábil Pantanal', 'J', '22333444000181', 'ISENTO', 'MS',
   5002704, 'Rua 14 de Julho', '1200', 'Centro', '79002333', '6733214455', 'escritorio@contabilpantanal.com.br');
INSERT INTO "KORVA_MAT.FORNECEDOR" (CODIGO_FORNECEDOR, ID_ENTIDADE, SITUACAO) VALUES (9001, 9001, 'A');

INSERT INTO "KORVA_FIS.TABELA_OBRIGACAO_ICMS" (ID_TABELA_OBRIGACAO_ICMS, CODIGO_OBRIGACAO, DESCRICAO) VALUES
  (1, '000', 'ICMS a recolher'),
  (2, '001', 'ICMS da substituição tributária pelas entradas'),
  (3, '002', 'ICMS da substituição tributária pelas saídas para o Estado'),
  (4, '003', 'Antecipação do diferencial de alíquotas do ICMS'),
  (5, '006', 'ICMS resultante da alíquota adicional dos itens incluídos no Fundo de Combate à Pobreza'),
  (6, '090', 'Outras obrigações do ICMS'),
  (7, '999', 'ICMS da substituição tributária pelas saídas para outro Estado');

INSERT INTO "KORVA_FIS.HISTORICO_ICMS" (ID_HISTORICO_ICMS, DESCRICAO, CODIGO_SUBITEM, DESCRICAO_FUNDAMENTACAO_LEGAL,
  TIPO, ESTORNO, EXTRA_APURACAO, EFD_GIA, DIEF) VALUES
  (1, 'Devolução de vendas de mercadorias', '002.01', 'Estorno do débito das devoluções de saída', 'D', 0, 0, 1, 0),
  (2, 'Outros débitos', '002.99', 'Outros débitos do período', 'D', 0, 0, 1, 0),
  (3, 'Estorno de créditos', '003.01', 'Estorno de crédito de entradas', 'C', 1, 0, 1, 0),
  (4, 'Outros créditos', '007.99', 'Outros créditos do período', 'C', 0, 0, 1, 0),
  (5, 'Estorno de débitos', '008.01', 'Estorno de débito indevido', 'D', 1, 0, 1, 0),
  (6, 'Dedução de incentivo', '012.01', 'Dedução do imposto apurado', 'E', 0, 0, 1, 0),
  (7, 'Recolhimento extra-apuração', '014.01', 'Valores recolhidos ou a recolher extra-apuração', 'D', 0, 1, 1, 0);

INSERT INTO "KORVA_FIS.HISTORICO_IPI" (ID_HISTORICO_IPI, DESCRICAO, CODIGO_SUBITEM, DESCRICAO_FUNDAMENTACAO_LEGAL,
  TIPO, ESTORNO) VALUES
  (1, 'Outros débitos de IPI', '001', 'Outros débitos do período', 'D', 0),
  (2, 'Estorno de créditos de IPI', '002', 'Estorno de créditos', 'C', 1),
  (3, 'Outros créditos de IPI', '003', 'Outros créditos do período', 'C', 0),
  (4, 'Estorno de débitos de IPI', '004', 'Estorno de débitos', 'D', 1),
  (5, 'Dedução de IPI', '005', 'Dedução do imposto', 'E', 0);

INSERT INTO "KORVA_FIS.PARAMETRO_LIVROS" (CODIGO_EMPRESA, ID_TABELA_OBRIGACAO_FUNDERSUL, CODIGO_RECEITA_FUNDERSUL,
  ID_TABELA_OBRIGACAO_DIFAL, CODIGO_RECEITA_DIFAL) VALUES
  (1, 6, '910', 4, '1015');

INSERT INTO "KORVA_FIS.APURACAO_ICMS" (ID_APURACAO_ICMS, CODIGO_EMPRESA, TIPO, DATA_INICIAL, DATA_FINAL, ANO, MES,
  NOME_CONTADOR, CPF_CONTADOR, CRC_CONTADOR, ID_ENTIDADE_ESCRITORIO, TIPO_ESCRITURACAO, ATIVIDADE_PREPONDERANTE,
  GERA_BLOCO_1400, GERA_BLOCO_K, TIPO_DOC_BLOCO_K, BLOCO_K_COMPLETO, UTILIZA_DATA_AVERBACAO_1100,
  CONSIDERA_NOTA_CANCELADA_1100, GERA_REGISTRO_C197, SAIDA_CREDITO_REGISTRO_E110, SAIDA_REGISTRO_E111,
  DEVOLUCAO_SAIDA_DEBITO_E110, DEVOLUCAO_SAIDA_CREDITO_E110, DEVOLUCAO_SAIDA_E111, ID_HISTORICO_ICMS,
  VALOR_SAIDA, VALOR_ENTRADA, ESTORNO_CREDITO, ESTORNO_DEBITO, SALDO_CREDOR_PERIODO_ANTERIOR, DEDUCAO,
  TOTAL_DEBITO, TOTAL_CREDITO, SALDO_DEVEDOR, IMPOSTO_RECOLHER, SALDO_CREDOR_TRANSPORTAR,
  VALOR_SAIDA_SUBST, VALOR_ENTRADA_SUBST, ID_TABELA_OBRIGACAO_ICMS, CODIGO_RECEITA_EFD, DATA_VENCIMENTO_RECOLHER,
  USUARIO_APURACAO, DATA_APURACAO, USUARIO_FECHAMENTO, DATA_FECHAMENTO) VALUES
  (1, 1, 'P', '2023-01-01', '2023-01-31', 2023, 1,
   'Marta Ferreira Lopes', '52998224725', 'MS-012345/O-6', 9001, 0, 0,
   '0', 0, 0, 0, '0', 0, 1, 1, 0, 1, 1, 1, 1,
   48250.00, 31480.50, 0, 0, 0, 0,
   48250.00, 31480.50, 16769.50, 16769.50, 0,
   0, 0, 1, '1015', '2023-02-10',
   'FISCAL', '2023-02-03 09:12:00', 'FISCAL', '2023-02-05 17:40:00'),
  (2, 1, 'P', '2023-02-01', '2023-02-28', 2023, 2,
   'Marta Ferreira Lopes', '52998224725', 'MS-012345/O-6', 9001, 0, 0,
   '0', 0, 0, 0, '0', 0, 1, 1, 0, 1, 1, 1, 1,
   39120.00, 41230.75, 0, 0, 0, 0,
   39120.00, 41230.75, 0, 0, 2110.75,
   0, 0, NULL, NULL, NULL,
   'FISCAL', '2023-03-02 10:05:00', 'FISCAL', '2023-03-06 16:20:00'),
  (3, 1, 'P', '2023-03-01', '2023-03-31', 2023, 3,
   'Marta Ferreira Lopes', '52998224725', 'MS-012345/O-6', 9001, 0, 0,
   '0', 0, 0, 0, '0', 0, 1, 1, 0, 1, 1, 1, 1,
   0, 0, 0, 0, 0, 0,
   0, 0, 0, 0, 0,
   0, 0, NULL, NULL, NULL,
   NULL, NULL, NULL, NULL);

INSERT INTO "KORVA_FIS.APURACAO_IPI" (ID_APURACAO_IPI, CODIGO_EMPRESA, ANO, MES, DATA_INICIAL, DATA_FINAL,
  TIPO_ESCRITURACAO, ATIVIDADE_PREPONDERANTE, NOME_CONTADOR, CPF_CONTADOR, CRC_CONTADOR, ID_ENTIDADE_ESCRITORIO,
  VALOR_SAIDA, VALOR_ENTRADA, TOTAL_DEBITO, TOTAL_CREDITO, SALDO_DEVEDOR, IMPOSTO_RECOLHER, SALDO_CREDOR_TRANSPORTAR,
  USUARIO_APURACAO, DATA_APURACAO, USUARIO_FECHAMENTO, DATA_FECHAMENTO) VALUES
  (1, 1, 2023, 1, '2023-01-01', '2023-01-31', 0, 0, 'Marta Ferreira Lopes', '52998224725', 'MS-012345/O-6', 9001,
   5120.00, 3980.00, 5120.00, 3980.00, 1140.00, 1140.00, 0, 'FISCAL', '2023-02-03', 'FISCAL', '2023-02-05 17:40:00'),
  (2, 1, 2023, 2, '2023-02-01', '2023-02-28', 0, 0, 'Marta Ferreira Lopes', '52998224725', 'MS-012345/O-6', 9001,
   4310.00, 4720.00, 4310.00, 4720.00, 0, 0, 410.00, 'FISCAL', '2023-03-02', 'FISCAL', '2023-03-06 16:20:00');

UPDATE "KORVA.SEQUENCES" SET VALOR = 3 WHERE NOME = 'KORVA_FIS.SQ_APURACAO_ICMS' AND VALOR < 3;
