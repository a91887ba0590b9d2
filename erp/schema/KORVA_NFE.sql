-- Schema KORVA_NFE: electronic invoices and the state-registration staging
-- tables of the EFD export (each connection works on TEMP copies of the two
-- staging tables, made by the ERP stand-in at connection time).

CREATE TABLE IF NOT EXISTS "KORVA_NFE.NOTA_FISCAL" (
  ID_NOTA_FISCAL                   NUMBER PRIMARY KEY NOT NULL,
  CODIGO_EMPRESA                   NUMBER,
  CPF_CNPJ_DESTINATARIO            TEXT,
  INSCRICAO_ESTADUAL_DESTINATARIO  TEXT,
  SITUACAO                         TEXT,
  MODELO                           TEXT,
  SERIE                            TEXT,
  NUMERO                           TEXT,
  CHAVE_ACESSO                     TEXT,
  DATA_EMISSAO                     DATE,
  SEQUENCIAL_PDV                   NUMBER,  -- KORVA_FIN.PDV that issued it (consumer documents)
  -- the raw document as the EFD of 2009-2011 reads it: direction (0 entry,
  -- 1 exit), category (entry: KORVA_MAT.CATEGORIA_NOTA_ENTRADA, exit:
  -- KORVA_VEN.CATEGORIA_PEDIDO), entry date, origin and the other party
  TIPO_DOCUMENTO                   NUMBER,
  CATEGORIA                        NUMBER,
  DATA_SAIDA_ENTRADA               DATE,
  ORIGEM                           TEXT,
  FINALIDADE_EMISSAO               NUMBER,
  EMITENTE                         NUMBER,
  VALOR_TOTAL                      REAL,
  ID_ENTIDADE_DEST                 NUMBER,
  TIPO_DEST                        TEXT,
  NOME_DEST                        TEXT,
  CODIGO_PAIS_DEST                 NUMBER,
  UF_DEST                          TEXT,
  CODIGO_MUNICIPIO_DEST            NUMBER,
  SUFRAMA_DEST                     TEXT,
  LOGRADOURO_DEST                  TEXT,
  NUMERO_DEST                      TEXT,
  BAIRRO_DEST                      TEXT,
  -- the header's totals, payment and freight, texts and transport data
  TOTAL_PRODUTOS                   REAL,
  VALOR_DESCONTO                   REAL,
  FORMA_PAGAMENTO                  NUMBER,   -- 0 cash, 1 term, 2 other
  MODALIDADE_FRETE                 NUMBER,   -- 0 issuer, 1 recipient, 2 third party, 9 none
  VALOR_FRETE                      REAL,
  DESPESAS_ACESSORIAS              REAL,
  BASE_CALCULO_ICMS                REAL,
  VALOR_ICMS                       REAL,
  BASE_CALCULO_ICMS_ST             REAL,
  VALOR_ICMS_ST                    REAL,
  VALOR_IPI                        REAL,
  VALOR_PIS                        REAL,
  VALOR_COFINS                     REAL,
  INF_COMPLEMENTARES               TEXT,
  INFORMACOES_ADICIONAIS_FISCO     TEXT,     -- the text of interest to the tax authority
  PLACA                            TEXT,
  UF_PLACA                         TEXT,
  QUANTIDADE_VOLUMES               NUMBER,
  PESO_BRUTO                       REAL,
  PESO_LIQUIDO                     REAL,
  -- the issue form ('1' normal, '2' security form, '5' FS-DA) and, in
  -- contingency, its parameters (KORVA_VEN.PARAMETROS_NFE_CONTINGENCIA)
  FORMA_EMISSAO                    TEXT,
  ID_PARAM_NFE_CONTINGENCIA        NUMBER
);
CREATE INDEX IF NOT EXISTS "KORVA_NFE.NOTA_FISCAL_EMPRESA" ON "KORVA_NFE.NOTA_FISCAL" (CODIGO_EMPRESA, TIPO_DOCUMENTO);

-- The items of a note.
CREATE TABLE IF NOT EXISTS "KORVA_NFE.ITEM_NOTA" (
  ID_ITEM_NOTA       NUMBER PRIMARY KEY NOT NULL,
  ID_NOTA_FISCAL     NUMBER NOT NULL,
  CODIGO_MATERIAL    NUMBER,
  DESCRICAO          TEXT,
  NCM                TEXT,
  CFOP               TEXT,
  CST_IPI            TEXT,
  ALIQUOTA_ICMS_ST   REAL,
  VALOR_ICMS_ST      REAL,
  BASE_CALCULO_IPI   REAL,
  VALOR_IPI          REAL,
  -- the item as the EFD of 2009-2011 reads it
  CODIGO_PRODUTO       TEXT,     -- KORVA_VEN.PRODUTO
  UNIDADE_MEDIDA       TEXT,
  QUANTIDADE           REAL,
  VALOR_UNITARIO       REAL,
  TOTAL_ITEM           REAL,
  VALOR_DESCONTO       REAL,
  VALOR_FRETE          REAL,
  VALOR_SEGURO         REAL,
  DESPESAS_ACESSORIAS  REAL,
  CST_ICMS             TEXT,
  BASE_CALCULO_ICMS    REAL,
  ALIQUOTA_ICMS        REAL,
  VALOR_ICMS           REAL,
  ALIQUOTA_REDUCAO     REAL,
  BASE_CALCULO_ST      REAL,
  ALIQUOTA_IPI         REAL,
  CST_PIS              TEXT,
  BASE_CALCULO_PIS     REAL,
  ALIQUOTA_PIS         REAL,
  VALOR_PIS            REAL,
  CST_COFINS           TEXT,
  BASE_CALCULO_COFINS  REAL,
  ALIQUOTA_COFINS      REAL,
  VALOR_COFINS         REAL,
  TIPO_DI              TEXT,     -- import: 0 DI, 1 simplified declaration
  NUMERO_DI            TEXT,
  NUMERO_ACDRAW        TEXT
);
CREATE INDEX IF NOT EXISTS "KORVA_NFE.ITEM_NOTA_NOTA" ON "KORVA_NFE.ITEM_NOTA" (ID_NOTA_FISCAL);

CREATE TABLE IF NOT EXISTS "KORVA_NFE.TEMP_INSCRICAO_ESTADUAL_0015" (
  UF_DEST                  TEXT,
  INSCRICAO_ESTADUAL_DEST  TEXT
);

CREATE TABLE IF NOT EXISTS "KORVA_NFE.TEMP_INSCRICAO_ESTADUAL_0150" (
  INSCRICAO_ESTADUAL_DEST  TEXT,
  ID_ENTIDADE_DEST         TEXT,
  TIPO_DEST                TEXT,
  NOME_DEST                TEXT,
  CODIGO_PAIS_DEST         TEXT,
  CNPJ_DEST                TEXT,
  CPF_DEST                 TEXT,
  CODIGO_MUNICIPIO_DEST    TEXT,
  SUFRAMA_DEST             TEXT,
  LOGRADOURO_DEST          TEXT,
  NUMERO_DEST              TEXT,
  BAIRRO_DEST              TEXT,
  CODIGO_CLIENTE           TEXT
);
