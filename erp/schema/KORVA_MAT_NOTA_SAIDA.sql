-- Schema KORVA_MAT: the exit notes behind the exit view's rows
-- (SEQUENCIAL_NOTA of KORVA_FIS.V_NOTA_SAIDA_ICMS), with the point-of-sale
-- equipment and coupon a note names.

CREATE TABLE IF NOT EXISTS "KORVA_MAT.NOTA_SAIDA" (
  SEQUENCIAL_NOTA_SAIDA  NUMBER PRIMARY KEY NOT NULL,
  CODIGO_EMPRESA         NUMBER,
  ID_NOTA_FISCAL         NUMBER,
  ORIGEM                 TEXT,     -- where the note was made, e.g. 'M'
  SEQUENCIAL_PDV         NUMBER,   -- KORVA_FIN.PDV named on the note, or Null
  NUMERO_CUPOM           TEXT,
  DATA_CUPOM             DATE,
  ID_NOTA_FISCAL_REFERENCIADA NUMBER, -- KORVA_NFE.NOTA_FISCAL of the consumer document the note refers to
  ID_PEDIDO              NUMBER    -- KORVA_VEN.PEDIDO
);
CREATE INDEX IF NOT EXISTS "KORVA_MAT.NOTA_SAIDA_PDV" ON "KORVA_MAT.NOTA_SAIDA" (SEQUENCIAL_PDV);
CREATE INDEX IF NOT EXISTS "KORVA_MAT.NOTA_SAIDA_NOTA" ON "KORVA_MAT.NOTA_SAIDA" (ID_NOTA_FISCAL);
