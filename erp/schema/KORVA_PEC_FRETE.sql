-- Schema KORVA_PEC: the carriages of an issued transport document (CTRC,
-- transport note, CT-e). SEQUENCIAL_NOTA_SAIDA_FRETE is the transport
-- document's SEQUENCIAL_NOTA in KORVA_FIS.V_NOTA_SAIDA_ICMS (Null for a
-- freight kept by its CTRC number alone); SEQUENCIAL_NOTA_SAIDA the sales
-- note it carries. Cities are KORVA_FIN.CIDADE rows; QUEMPAGA 0: the issuer
-- pays the freight.

CREATE TABLE IF NOT EXISTS "KORVA_PEC.FRETE_CTRC" (
  SEQUENCIAL_FRETE_CTRC        NUMBER PRIMARY KEY NOT NULL,
  SEQUENCIAL_NOTA_SAIDA_FRETE  NUMBER,
  NUMERO_CTRC                  TEXT,
  DATA_EMISSAO                 DATE,
  SEQUENCIAL_NOTA_SAIDA        NUMBER,
  ID_ENTIDADE_REMETENTE        NUMBER,   -- KORVA_VEN.ENTIDADE
  ID_ENTIDADE_DESTINATARIO     NUMBER,   -- KORVA_VEN.ENTIDADE
  CODIGO_CIDADE_COLETA         NUMBER,
  CODIGO_CIDADE_ENTREGA        NUMBER,
  PLACA                        TEXT,
  UF_PLACA                     TEXT,
  QUEMPAGA                     NUMBER,
  VALOR_TOTAL_FRETE            REAL,
  VALOR_SEC_CAT                REAL,
  VALOR_DESPESAS               REAL,
  VALOR_PEDAGIO                REAL,
  VALOR_OUTROS                 REAL
);
CREATE INDEX IF NOT EXISTS "KORVA_PEC.FRETE_CTRC_NOTA_FRETE" ON "KORVA_PEC.FRETE_CTRC" (SEQUENCIAL_NOTA_SAIDA_FRETE);
