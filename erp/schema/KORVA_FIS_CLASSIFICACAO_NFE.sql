-- Schema KORVA_FIS: the item classification of electricity, gas,
-- communication and water bills (COD_CLASS), named by KORVA_MAT.MATERIAL.

CREATE TABLE IF NOT EXISTS "KORVA_FIS.CLASSIFICACAO_ITEM_NFE" (
  ID_CLASSIFICACAO_ITEM_NFE  NUMBER PRIMARY KEY NOT NULL,
  CODIGO                     TEXT NOT NULL,   -- four digits, e.g. '0601'
  DESCRICAO                  TEXT
);
