-- The production orders of a period for block K of layout "009", recorded by
-- KORVA_FIS.PKG_BLOCO_K.GRAVA_TABELA_PCP for one assessment: per order
-- (production table) and product its dates and quantity; MIUDOS 1 for the
-- offal orders (entries by hand of offal products), 0 for the others.
CREATE TABLE IF NOT EXISTS "KORVA_FIS.BLOCO_K230" (
  ID_APURACAO_ICMS  NUMBER NOT NULL,
  CODIGO_EMPRESA    NUMBER NOT NULL,
  DATA_INICIAL      TEXT NOT NULL,
  DATA_FINAL        TEXT NOT NULL,
  ID_TABELA_PCP     NUMBER NOT NULL,
  NUMERO_OP         TEXT NOT NULL,
  CODIGO_PRODUTO    TEXT NOT NULL,
  MIUDOS            NUMBER NOT NULL,
  DT_INI_OP         TEXT,
  DT_FIN_OP         TEXT,
  QTDE              REAL
);
CREATE INDEX IF NOT EXISTS "KORVA_FIS.BLOCO_K230_EMPRESA" ON "KORVA_FIS.BLOCO_K230"
  (CODIGO_EMPRESA, DATA_INICIAL, DATA_FINAL);
CREATE INDEX IF NOT EXISTS "KORVA_FIS.BLOCO_K230_APURACAO" ON "KORVA_FIS.BLOCO_K230" (ID_APURACAO_ICMS);
