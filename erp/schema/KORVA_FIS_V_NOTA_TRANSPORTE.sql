-- Schema KORVA_FIS: the CT-e issued for an exit transport document, and the
-- indexes by which the transport and communication registers of the EFD
-- read the invoice views (this file runs after KORVA_FIS_V_NOTA.sql).

-- SEQUENCIAL_NOTA_SAIDA is the exit document's SEQUENCIAL_NOTA; the cities
-- of the service's start and end are IBGE codes.
CREATE TABLE IF NOT EXISTS "KORVA_FIS.CTE" (
  SEQUENCIAL_CTE           NUMBER PRIMARY KEY NOT NULL,
  SEQUENCIAL_NOTA_SAIDA    NUMBER NOT NULL,
  CHAVE_ACESSO             TEXT,
  CODIGO_MUNICIPIO_INICIO  NUMBER,
  CODIGO_MUNICIPIO_FIM     NUMBER
);
CREATE INDEX IF NOT EXISTS "KORVA_FIS.CTE_NOTA" ON "KORVA_FIS.CTE" (SEQUENCIAL_NOTA_SAIDA);

-- Entry documents of blocks D100 and D500 are in the period by the later
-- of their entry and emission dates: the index holds that date.
CREATE INDEX IF NOT EXISTS "KORVA_FIS.V_NOTA_ENTRADA_ICMS_REGISTRO_DATA" ON "KORVA_FIS.V_NOTA_ENTRADA_ICMS"
  (REGISTRO_EFD, max(IFNULL(DATA_SAIDA_ENTRADA, DATA_EMISSAO), IFNULL(DATA_EMISSAO, DATA_SAIDA_ENTRADA)));
