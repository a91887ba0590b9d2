-- Schema KORVA_VEN: the categories of sales orders; an exit document's
-- ID_CATEGORIA names one.

CREATE TABLE IF NOT EXISTS "KORVA_VEN.CATEGORIA_PEDIDO" (
  ID_CATEGORIA  NUMBER PRIMARY KEY NOT NULL,
  DESCRICAO     TEXT
);
