-- Schema KORVA_FIS: fiscal-printer bookkeeping: the EFD document models an
-- equipment issues, its Z reductions and the totalisers of each reduction.

CREATE TABLE IF NOT EXISTS "KORVA_FIS.MODELO_DOCUMENTO_EFD" (
  ID_MODELO_DOCUMENTO_EFD  NUMBER PRIMARY KEY NOT NULL,
  CODIGO                   TEXT NOT NULL,   -- '2D', '02', '59', '65', ...
  DESCRICAO                TEXT,
  ELETRONICO               NUMBER DEFAULT 0  -- 1: an electronic document (it has an access key)
);

-- One Z reduction (end-of-day reading) of an equipment of KORVA_FIN.PDV.
CREATE TABLE IF NOT EXISTS "KORVA_FIS.REDUCAO_Z" (
  ID_REDUCAO_Z    NUMBER PRIMARY KEY NOT NULL,
  CODIGO_EMPRESA  NUMBER NOT NULL,
  SEQUENCIAL_PDV  NUMBER NOT NULL,
  DATA_REDUCAO    DATE NOT NULL,
  CRO             NUMBER,   -- restart counter
  CRZ             NUMBER,   -- reduction counter
  NUMERO_COO      NUMBER,   -- operation counter at the reduction
  GRANDE_TOTAL    REAL,
  VENDA_BRUTA     REAL
);
CREATE INDEX IF NOT EXISTS "KORVA_FIS.REDUCAO_Z_PDV_DATA" ON "KORVA_FIS.REDUCAO_Z" (SEQUENCIAL_PDV, DATA_REDUCAO);

CREATE TABLE IF NOT EXISTS "KORVA_FIS.TIPO_TOTALIZADOR_ECF" (
  ID_TIPO_TOTALIZADOR_ECF  NUMBER PRIMARY KEY NOT NULL,
  CODIGO                   TEXT NOT NULL,   -- partial totaliser code, e.g. '01T1700', 'F1', 'I1'
  DESCRICAO                TEXT,
  POSSUI_CARGA_TRIBUTARIA  NUMBER DEFAULT 0 -- 1: a taxed totaliser with its own number
);

-- Accumulated value of one totaliser in a reduction.
CREATE TABLE IF NOT EXISTS "KORVA_FIS.REDUCAO_Z_ITEM" (
  ID_REDUCAO_Z_ITEM        NUMBER PRIMARY KEY NOT NULL,
  ID_REDUCAO_Z             NUMBER NOT NULL,
  ID_TIPO_TOTALIZADOR_ECF  NUMBER NOT NULL,
  VALOR_ACUMULADO          REAL
);
CREATE INDEX IF NOT EXISTS "KORVA_FIS.REDUCAO_Z_ITEM_REDUCAO" ON "KORVA_FIS.REDUCAO_Z_ITEM" (ID_REDUCAO_Z);
