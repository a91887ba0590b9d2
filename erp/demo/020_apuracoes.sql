-- Assessments of the demo group (company 1, consolidating company 2) in 2023
-- (January to March); the accountant, the accounting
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

-- The three months as the fiscal department opened them, January and
-- February with the payment data it entered (obligation '000', revenue code,
-- due on the 10th of the following month), March still without them; their
-- figures and stamps come from the program's own computation and closing
-- (January and February are computed and closed when the demo is created).
INSERT INTO "KORVA_FIS.APURACAO_ICMS" (ID_APURACAO_ICMS, CODIGO_EMPRESA, TIPO, DATA_INICIAL, DATA_FINAL, ANO, MES,
  NOME_CONTADOR, CPF_CONTADOR, CRC_CONTADOR, ID_ENTIDADE_ESCRITORIO, TIPO_ESCRITURACAO, ATIVIDADE_PREPONDERANTE,
  GERA_BLOCO_1400, GERA_BLOCO_K, TIPO_DOC_BLOCO_K, BLOCO_K_COMPLETO, UTILIZA_DATA_AVERBACAO_1100,
  CONSIDERA_NOTA_CANCELADA_1100, GERA_REGISTRO_C197, SAIDA_CREDITO_REGISTRO_E110, SAIDA_REGISTRO_E111,
  DEVOLUCAO_SAIDA_DEBITO_E110, DEVOLUCAO_SAIDA_CREDITO_E110, DEVOLUCAO_SAIDA_E111, ID_HISTORICO_ICMS,
  ID_TABELA_OBRIGACAO_ICMS, CODIGO_RECEITA_EFD, DATA_VENCIMENTO_RECOLHER) VALUES
  (1, 1, 'P', '2023-01-01', '2023-01-31', 2023, 1,
   'Marta Ferreira Lopes', '52998224725', 'MS-012345/O-6', 9001, 0, 0,
   '0', 0, 0, 0, '0', 0, 1, 1, 0, 1, 1, 1, 1,
   1, '1015', '2023-02-10'),
  (2, 1, 'P', '2023-02-01', '2023-02-28', 2023, 2,
   'Marta Ferreira Lopes', '52998224725', 'MS-012345/O-6', 9001, 0, 0,
   '0', 0, 0, 0, '0', 0, 1, 1, 0, 1, 1, 1, 1,
   1, '1015', '2023-03-10'),
  (3, 1, 'P', '2023-03-01', '2023-03-31', 2023, 3,
   'Marta Ferreira Lopes', '52998224725', 'MS-012345/O-6', 9001, 0, 0,
   '0', 0, 0, 0, '0', 0, 1, 1, 0, 1, 1, 1, 1,
   NULL, NULL, NULL);

UPDATE "KORVA.SEQUENCES" SET VALOR = 3 WHERE NOME = 'KORVA_FIS.SQ_APURACAO_ICMS' AND VALOR < 3;
