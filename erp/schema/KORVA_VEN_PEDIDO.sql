-- Schema KORVA_VEN: sales orders, as far as the notes' delivery places need them.

CREATE TABLE IF NOT EXISTS "KORVA_VEN.PEDIDO" (
  ID_PEDIDO         NUMBER PRIMARY KEY NOT NULL,
  CODIGO_EMPRESA    NUMBER,
  ID_ENTIDADE       NUMBER,
  ID_LOCAL_ENTREGA  NUMBER,   -- KORVA_FIN.LOCAL_ENTREGA, Null: the customer's address
  ID_CATEGORIA      NUMBER,
  SITUACAO          TEXT,     -- 'F' finished
  ID_CONTAINER      NUMBER    -- KORVA_VEN.CONTAINER of an export
);
