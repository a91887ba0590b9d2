-- Schema KORVA_FIS: the stored inventory of block H of the EFD file, one row
-- per item line of a company (EMPRESA, the code as text), period and base
-- date; regenerated and edited by the export window's inventory editor.

CREATE TABLE IF NOT EXISTS "KORVA_FIS.INVENTARIO_EFD" (
  ID_INVENTARIO_EFD    NUMBER PRIMARY KEY NOT NULL,
  EMPRESA              TEXT NOT NULL,
  DATA_INICIAL         DATE NOT NULL,
  DATA_FINAL           DATE NOT NULL,
  DATA_BASE            DATE NOT NULL,
  COD_ITEM             TEXT,
  DESCRICAO            TEXT,
  UNID                 TEXT,
  QTD                  REAL,
  VL_UNIT              REAL,
  VL_ITEM              REAL,
  IND_PROP             NUMBER,   -- 0 own stock, 1 own stock held by COD_PART, 2 COD_PART's stock
  COD_PART             TEXT,     -- entity id of the third party
  CODIGO_ALMOXARIFADO  TEXT
);
CREATE INDEX IF NOT EXISTS "KORVA_FIS.INVENTARIO_EFD_PERIODO"
  ON "KORVA_FIS.INVENTARIO_EFD" (EMPRESA, DATA_INICIAL, DATA_FINAL, DATA_BASE);

INSERT OR IGNORE INTO "KORVA.SEQUENCES" (NOME, VALOR, INCREMENTO) VALUES ('KORVA_FIS.SQ_INVENTARIO_EFD', 0, 1);
