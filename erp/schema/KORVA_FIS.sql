-- Schema KORVA_FIS: companies and the accounting-inconsistency report.

CREATE TABLE IF NOT EXISTS "KORVA_FIS.EMPRESA" (
  CODIGO_EMPRESA  NUMBER PRIMARY KEY,
  RAZAO_SOCIAL    TEXT,
  FANTASIA        TEXT,
  CGC             TEXT,
  INSCRICAO_ESTADUAL TEXT,
  UF              TEXT,
  LOGOTIPO        BLOB,
  -- fiscal switches read by the assessment and the declarations
  VERSAO_PREF                 TEXT,
  -- GIA: the declaration program's versions and the Mato Grosso header
  VERSAO_FRONT_END            TEXT,
  TIPO_CONTRIBUINTE           TEXT,
  ESCRITA_CONTABIL_REGULAR    TEXT,
  DATA_JUCEMAT                DATE,
  DATA_SEFAZ                  DATE,
  CNAE                        TEXT,
  DATA_VIGENCIA_BLOCO_K       DATE,
  GERA_BLOCO_1400             TEXT,
  GERA_BLOCO_1010_EFD_FISCAL  NUMBER DEFAULT 0,
  PERFIL_EFD                  TEXT,
  RAMO_ATIVIDADE              TEXT,   -- 'TRAN': a carrier
  GERAR_REGISTRO_C197         NUMBER DEFAULT 0,
  GERAR_REGISTRO_D197         NUMBER DEFAULT 0,
  GERAR_REGISTRO_1601         NUMBER DEFAULT 0,  -- its electronic-payment receipts feed 1601
  CONS_DIF_ALIQUOTA_D197      TEXT,   -- DIFAL of D197 as ICMS ('I') or other values ('O')
  CONS_DIF_ALIQUOTA_C197      TEXT,   -- DIFAL of C197 as ICMS ('I') or other values ('O')
  GERA_AJUSTE_DIFAL_E110         NUMBER DEFAULT 0,  -- E110: the DIFAL adjustment lines as credits
  GERA_EXTRA_APURACAO_DIFAL_E110 NUMBER DEFAULT 0,  -- E110: extra-assessment debits in DEB_ESP
  GERA_REGISTRO_E116_DIFAL       NUMBER DEFAULT 0,  -- E116: the DIFAL of entries to pay
  -- identification and address (EFD register 0000 and 0005)
  TIPO_PESSOA                 TEXT DEFAULT 'J',
  INSCRICAO_MUNICIPAL         TEXT,
  CEP                         TEXT,
  ENDERECO                    TEXT,
  NUMERO                      TEXT,
  COMPLEMENTO                 TEXT,
  BAIRRO                      TEXT,
  TELEFONE                    TEXT,
  FAX                         TEXT,
  EMAIL                       TEXT
);
CREATE INDEX IF NOT EXISTS "KORVA_FIS.EMPRESA_CGC" ON "KORVA_FIS.EMPRESA" (CGC);

CREATE TABLE IF NOT EXISTS "KORVA_FIS.INCONSISTENCIA_CONTABILIZACAO" (
  CODIGO_EMPRESA NUMBER,
  DATA           DATE,
  CHAVE          TEXT,
  ESPECIE        TEXT,
  DOCUMENTO      TEXT,
  DESCRICAO_ERRO TEXT
);

-- Documents the on-line accounting could not post, waiting for the report.
CREATE TABLE IF NOT EXISTS "KORVA_FIS.INCONSISTENCIA_CONTABIL_PENDENTE" (
  CODIGO_EMPRESA NUMBER,
  DATA           DATE,
  CHAVE          TEXT,
  ESPECIE        TEXT,
  DOCUMENTO      TEXT,
  DESCRICAO_ERRO TEXT
);

-- The companies the connection's user may access.
CREATE VIEW IF NOT EXISTS "KORVA.EMPRESAS_PERMITIDAS" AS
SELECT E.CODIGO_EMPRESA
  FROM "KORVA_FIS.EMPRESA" E
 WHERE "KORVA.PERMISSAO_EMPRESA"(E.CODIGO_EMPRESA) = 1;
