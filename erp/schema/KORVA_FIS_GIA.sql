-- What the GIA reads beyond the documents and the assessment: the GIA stock
-- class of each material family per company, and the products of an export
-- container with their export registration.

-- CLASSE: 'PR' raw material, 'ME' goods, 'PA' finished products, 'PE' work
-- in progress, 'MC' consumables, 'BA' fixed assets.
CREATE TABLE IF NOT EXISTS "KORVA_FIS.CLASSIFICACAO_MATERIAL_GIA" (
  CODIGO_EMPRESA  NUMBER NOT NULL,
  CODIGO_FAMILIA  NUMBER NOT NULL,
  CLASSE          TEXT NOT NULL,
  PRIMARY KEY (CODIGO_EMPRESA, CODIGO_FAMILIA)
);

-- A product shipped in a container, with the order it was sold by (Null:
-- the container's own order) and its export registration (RE).
CREATE TABLE IF NOT EXISTS "KORVA_VEN.CONTAINER_PRODUTO" (
  ID_CONTAINER_PRODUTO  NUMBER PRIMARY KEY NOT NULL,
  ID_CONTAINER          NUMBER NOT NULL,
  ID_PEDIDO             NUMBER,
  NUMERO_RE             TEXT
);
CREATE INDEX IF NOT EXISTS "KORVA_VEN.CONTAINER_PRODUTO_CONTAINER" ON "KORVA_VEN.CONTAINER_PRODUTO" (ID_CONTAINER);

CREATE INDEX IF NOT EXISTS "KORVA_FIS.APURACAO_ICMS_ITEM_HISTORICO"
  ON "KORVA_FIS.APURACAO_ICMS_ITEM" (ID_HISTORICO_ICMS);
