-- What the state declarations read beyond the assessment: the branch links
-- of the companies, the fiscal-year configuration with the accountant, the
-- states and their regions, and the cattle-purchase parameters.

-- A company's establishments: CODIGO_EMPRESA_FILIAL is a branch of
-- CODIGO_EMPRESA; COLIGADA 1 marks an associated company, not a branch.
CREATE TABLE IF NOT EXISTS "KORVA_FIS.FILIAL" (
  CODIGO_EMPRESA         NUMBER NOT NULL,
  CODIGO_EMPRESA_FILIAL  NUMBER NOT NULL,
  COLIGADA               NUMBER DEFAULT 0,
  PRIMARY KEY (CODIGO_EMPRESA, CODIGO_EMPRESA_FILIAL)
);
CREATE INDEX IF NOT EXISTS "KORVA_FIS.FILIAL_FILIAL" ON "KORVA_FIS.FILIAL" (CODIGO_EMPRESA_FILIAL);

-- One row per company and fiscal year: from DATA_INICIO to the last day of
-- DATA_FINAL's month, with the accountant and the accounting office.
CREATE TABLE IF NOT EXISTS "KORVA_FIS.CONFIGURACAO_EXERCICIO" (
  ID_CONFIGURACAO_EXERCICIO    NUMBER PRIMARY KEY NOT NULL,
  CODIGO_EMPRESA               NUMBER NOT NULL,
  DATA_INICIO                  DATE NOT NULL,
  DATA_FINAL                   DATE NOT NULL,
  CONTADOR_NOME                TEXT,
  CONTADOR_CPF                 TEXT,
  CONTADOR_CRC                 TEXT,
  CONTADOR_EMAIL               TEXT,
  CONTADOR_FONE                TEXT,
  CONTADOR_UF                  TEXT,
  END_ESCRITORIO_CONTABIL      TEXT,
  NUM_ESCRITORIO_CONTABIL      TEXT,
  BAIRRO_ESCRITORIO_CONTABIL   TEXT,
  FONE_ESCRITORIO_CONTABIL     TEXT,
  CEP_ESCRITORIO_CONTABIL      TEXT,
  CNPJ_ESCRITORIO_CONTABIL     TEXT,
  COMPL_ESCRITORIO_CONTABIL    TEXT,
  FAX_ESCRITORIO_CONTABIL      TEXT,
  EMAIL_ESCRITORIO_CONTABIL    TEXT
);
CREATE INDEX IF NOT EXISTS "KORVA_FIS.CONFIGURACAO_EXERCICIO_EMPRESA"
  ON "KORVA_FIS.CONFIGURACAO_EXERCICIO" (CODIGO_EMPRESA, DATA_INICIO);

-- The states; CODIGO_REGIAO_UF 'DE' stands for abroad.
CREATE TABLE IF NOT EXISTS "KORVA_MAT.ESTADO" (
  UF                TEXT PRIMARY KEY NOT NULL,
  NOME              TEXT,
  CODIGO_REGIAO_UF  TEXT,
  CODIGO_UF_GIA     NUMBER   -- the state's code in the GIA files
);

-- Cattle purchase: whether the entries of origin 'FE' print their tax in the books.
CREATE TABLE IF NOT EXISTS "KORVA_PEC.PARAMETROS" (
  CODIGO_EMPRESA          NUMBER PRIMARY KEY NOT NULL,
  IMPRIME_IMPOSTO_LIVROS  NUMBER DEFAULT 1
);
