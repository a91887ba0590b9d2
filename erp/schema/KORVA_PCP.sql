-- Schema KORVA_PCP: production lines and the production orders programmed on
-- them. An order is open while DATA_FECHAMENTO is Null; SITUACAO 'C' marks a
-- cancelled order. An order is due DIAS_PRODUCAO days after DATA_PROGRAMACAO.
-- The tables of the production itself are in KORVA_PCP_PRODUCAO.sql.

CREATE TABLE IF NOT EXISTS "KORVA_PCP.LINHA_PRODUCAO" (
  ID_LINHA_PRODUCAO  NUMBER PRIMARY KEY NOT NULL,
  CODIGO_EMPRESA     NUMBER NOT NULL,
  DESCRICAO          TEXT,
  TIPO_PROCESSO      TEXT      -- 'B': processing by third parties
);

CREATE TABLE IF NOT EXISTS "KORVA_PCP.TABELA_PCP" (
  ID_TABELA_PCP      NUMBER PRIMARY KEY NOT NULL,
  ID_LINHA_PRODUCAO  NUMBER NOT NULL REFERENCES "KORVA_PCP.LINHA_PRODUCAO" (ID_LINHA_PRODUCAO),
  DATA_PROGRAMACAO   DATE NOT NULL,
  DIAS_PRODUCAO      NUMBER DEFAULT 0,
  SITUACAO           TEXT,
  DATA_FECHAMENTO    DATE,
  OPERACAO           TEXT,     -- 'P' production, 'R' reprocessing, 'C' reclassification
  ORIGEM             TEXT,     -- 'M' own production, 'B' processing by third parties
  PRODUCAO_CONJUNTA  NUMBER    -- 1: joint production
);
CREATE INDEX IF NOT EXISTS "KORVA_PCP.TABELA_PCP_PROGRAMACAO"
  ON "KORVA_PCP.TABELA_PCP" (DATA_PROGRAMACAO);
CREATE INDEX IF NOT EXISTS "KORVA_PCP.TABELA_PCP_LINHA"
  ON "KORVA_PCP.TABELA_PCP" (ID_LINHA_PRODUCAO);
