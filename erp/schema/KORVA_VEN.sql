-- Schema KORVA_VEN: entities (customers, suppliers, accounting offices) and
-- the sales parameters of a company.

CREATE TABLE IF NOT EXISTS "KORVA_VEN.ENTIDADE" (
  ID_ENTIDADE       NUMBER PRIMARY KEY NOT NULL,
  CODIGO_ENTIDADE   TEXT,
  NOME              TEXT,
  NOME_FANTASIA     TEXT,
  TIPO_PESSOA       TEXT,
  CPF_CNPJ          TEXT,
  RG_INSCRICAO      TEXT,
  UF                TEXT,
  CODIGO_MUNICIPIO  NUMBER,
  ENDERECO          TEXT,
  NUMERO            TEXT,
  COMPLEMENTO       TEXT,
  BAIRRO            TEXT,
  CEP               TEXT,
  TELEFONE          TEXT,
  E_MAIL            TEXT,
  SUFRAMA           TEXT,
  FAX               TEXT,
  CODIGO_PAIS       NUMBER
);
CREATE INDEX IF NOT EXISTS "KORVA_VEN.ENTIDADE_CODIGO" ON "KORVA_VEN.ENTIDADE" (CODIGO_ENTIDADE);

CREATE TABLE IF NOT EXISTS "KORVA_VEN.PARAMETROS" (
  CODIGO_EMPRESA                 NUMBER PRIMARY KEY NOT NULL,
  RECOLHIMENTO_FUNDEINFRA        TEXT,
  GERAR_CONTRIBUICAO_FUNDEINFRA  NUMBER,
  -- the series of the company's notes: exits, returns of entries and of raw
  -- material, service notes; entries of raw material, returns of exits
  SERIE                          TEXT,
  SERIE_DEVOLUCAO_ENTRADA        TEXT,
  SERIE_DEV_MATERIA_PRIMA        TEXT,
  SERIE_NFSE                     TEXT,
  SERIE_MATERIA_PRIMA            TEXT,
  SERIE_DEVOLUCAO_SAIDA          TEXT
);

-- Adjustment categories of the EFD by purpose: 'FI' FUNDEINFRA, 'FU' FUNDERSUL,
-- 'FE' FEEF. A row ties a sales order category (ID_CATEGORIA of the exit
-- documents) of a state to the history code and document adjustment code of
-- the fund's lines; PERCENTUAL is the fund's rate on the documents' value.
CREATE TABLE IF NOT EXISTS "KORVA_VEN.CATEGORIA_AJUSTES_EFD" (
  ID_CATEGORIA_AJUSTES_EFD  NUMBER PRIMARY KEY NOT NULL,
  FINALIDADE                TEXT NOT NULL,
  UF                        TEXT NOT NULL,
  ID_CATEGORIA              NUMBER NOT NULL,
  ID_HISTORICO_ICMS         NUMBER NOT NULL,
  CODIGO_AJUSTE_DOC_FISCAL  TEXT,
  PERCENTUAL                REAL
);
CREATE INDEX IF NOT EXISTS "KORVA_VEN.CATEGORIA_AJUSTES_EFD_FINALIDADE"
  ON "KORVA_VEN.CATEGORIA_AJUSTES_EFD" (FINALIDADE, UF, ID_CATEGORIA);
