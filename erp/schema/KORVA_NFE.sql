-- Schema KORVA_NFE: electronic invoices and the state-registration staging
-- tables of the EFD export (each connection works on TEMP copies of the two
-- staging tables, made by the ERP stand-in at connection time).

CREATE TABLE IF NOT EXISTS "KORVA_NFE.NOTA_FISCAL" (
  ID_NOTA_FISCAL                   NUMBER PRIMARY KEY NOT NULL,
  CODIGO_EMPRESA                   NUMBER,
  CPF_CNPJ_DESTINATARIO            TEXT,
  INSCRICAO_ESTADUAL_DESTINATARIO  TEXT,
  SITUACAO                         TEXT,
  MODELO                           TEXT,
  SERIE                            TEXT,
  NUMERO                           TEXT,
  CHAVE_ACESSO                     TEXT,
  DATA_EMISSAO                     DATE,
  SEQUENCIAL_PDV                   NUMBER   -- KORVA_FIN.PDV that issued it (consumer documents)
);

CREATE TABLE IF NOT EXISTS "KORVA_NFE.TEMP_INSCRICAO_ESTADUAL_0015" (
  UF_DEST                  TEXT,
  INSCRICAO_ESTADUAL_DEST  TEXT
);

CREATE TABLE IF NOT EXISTS "KORVA_NFE.TEMP_INSCRICAO_ESTADUAL_0150" (
  INSCRICAO_ESTADUAL_DEST  TEXT,
  ID_ENTIDADE_DEST         TEXT,
  TIPO_DEST                TEXT,
  NOME_DEST                TEXT,
  CODIGO_PAIS_DEST         TEXT,
  CNPJ_DEST                TEXT,
  CPF_DEST                 TEXT,
  CODIGO_MUNICIPIO_DEST    TEXT,
  SUFRAMA_DEST             TEXT,
  LOGRADOURO_DEST          TEXT,
  NUMERO_DEST              TEXT,
  BAIRRO_DEST              TEXT,
  CODIGO_CLIENTE           TEXT
);
