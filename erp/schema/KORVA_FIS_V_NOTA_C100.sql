-- Schema KORVA_FIS: indexes of the invoice views (erp/schema/KORVA_FIS_V_NOTA.sql,
-- which runs first) for the documents one note refers to by note sequence.

CREATE INDEX IF NOT EXISTS "KORVA_FIS.V_NOTA_SAIDA_ICMS_SEQUENCIAL" ON "KORVA_FIS.V_NOTA_SAIDA_ICMS" (SEQUENCIAL_NOTA);
