-- Schema KORVA_FIS: the ERP's invoice views, one row per document item with
-- the header columns repeated. They are views in the ERP; here they are plain
-- tables that the demo and the test fixtures fill. Entry documents are dated by
-- DATA_SAIDA_ENTRADA, exit documents by DATA_EMISSAO.

CREATE TABLE IF NOT EXISTS "KORVA_FIS.V_NOTA_ENTRADA_ICMS" (
  CODIGO_EMPRESA                NUMBER,
  ID_ITEM_NOTA                  NUMBER,
  SEQUENCIAL_NOTA               NUMBER,
  NUMERO                        TEXT,
  SERIE                         TEXT,
  MODELO                        TEXT,
  ESPECIE                       TEXT,
  CHAVE                         TEXT,
  DATA_EMISSAO                  DATE,
  DATA_SAIDA_ENTRADA            DATE,
  COD_SIT                       TEXT,
  SITUACAO_NFE                  TEXT,
  FORMA_EMISSAO                 TEXT,
  REGISTRO_EFD                  TEXT,
  GERAREGISTROITEM              NUMBER,
  ID_ENTIDADE                   NUMBER,
  CPF_CNPJ                      TEXT,
  RAZAO_SOCIAL                  TEXT,
  RG_INSCRICAO                  TEXT,
  TIPO_PESSOA                   TEXT,
  UF                            TEXT,
  CFOP                          TEXT,
  CODIGO_MATERIAL               NUMBER,
  DESCRICAO                     TEXT,
  NCM                           TEXT,
  UNIDADE_MEDIDA                TEXT,
  QUANTIDADE                    REAL,
  VALOR_UNITARIO                REAL,
  TOTAL_ITEM                    REAL,
  VALOR_DESCONTO                REAL,
  DESPESAS_ACESSORIAS           REAL,
  VALOR_CONTABIL                REAL,
  CST_ICMS                      TEXT,
  BASE_CALCULO_ICMS             REAL,
  ALIQUOTA_ICMS                 REAL,
  ALIQUOTA_REDUCAO_ICMS         REAL,
  VALOR_ICMS                    REAL,
  VALOR_ICMS_ISENTAS            REAL,
  VALOR_ICMS_OUTRAS             REAL,
  VALOR_ICMS_OUTRAS_GIA         REAL,  -- GIA: other amounts of ICMS and IPI as the GIA splits them
  VALOR_IPI_OUTRAS_GIA          REAL,
  VALOR_ICMS_ST_SUBSTITUIDO     REAL,  -- GIA: ST withheld earlier by the supplier
  BASE_CALCULO_ICMS_ST          REAL,
  ALIQUOTA_ICMS_ST              REAL,
  VALOR_ICMS_ST                 REAL,
  CST_IPI                       TEXT,
  BASE_CALCULO_IPI              REAL,
  ALIQUOTA_IPI                  REAL,
  VLR_IPI_ITEM                  REAL,
  VALOR_IPI_ISENTAS             REAL,
  VALOR_IPI_OUTRAS              REAL,
  DIFERENCIAL_ALIQUOTA_ICMS     REAL,
  VALOR_ICMS_DIFERENCIAL        REAL,
  VALOR_FCP                     REAL,  -- FCP of the destination state (interstate sales to final consumers)
  COD_AJUSTE_DIFAL              TEXT,
  ID_CATEGORIA                  NUMBER,
  CATEGORIA                     TEXT,
  COD_AJUSTE_CREDITO_PRESUMIDO  TEXT,
  COD_AJUSTE_PRESUMIDO_APURACAO TEXT,
  ID_HISTORICO_CRED_PRESUMIDO   NUMBER,
  DESCRICAO_HIST_CRED_PRESUMIDO TEXT,
  BASE_CREDITO_PRESUMIDO        REAL,
  ALIQUOTA_CREDITO_PRESUMIDO    REAL,
  VALOR_CREDITO_PRESUMIDO       REAL,
  SIMPLES_NACIONAL              NUMBER,
  -- the item grid of the assessment window
  CODIGO_MUNICIPIO              NUMBER,
  ALIQUOTA_REDUCAO_ST           REAL,
  VALOR_DIFAL                   REAL,
  -- EFD block 0: document links, texts and the item's product
  ID_NOTA_FISCAL                NUMBER,
  ID_ITEM_ENTRADA               NUMBER,
  EMITENTE                      NUMBER DEFAULT 0,
  ID_PROPRIEDADE_RURAL          NUMBER,
  OBSERVACOES                   TEXT,
  OBSERVACOES_LIVROS            TEXT,
  CODIGO_PRODUTO                TEXT,
  -- EFD block C, C100 family
  TIPO_DOCUMENTO                NUMBER DEFAULT 0,
  TOTAL_PRODUTOS                REAL,  -- document's goods total
  FORMA_PAGAMENTO               TEXT,  -- IND_PGTO of the document
  VALOR_FRETE                   REAL,
  MODALIDADE_FRETE              TEXT,
  TOTAL_FCP                     REAL,  -- the item's FCP (own, ST or withheld, by its CST)
  TOTAL_FCP_UF_DESTINO          REAL,  -- document totals of the interstate sale to a final consumer
  TOTAL_ICMS_UF_DESTINO         REAL,
  TOTAL_ICMS_UF_REMETENTE       REAL,
  ALIQUOTA_INTERNA_DESTINO      REAL,
  IND_MOV                       TEXT,
  CST_PIS                       TEXT,
  BASE_CALCULO_PIS              REAL,
  ALIQUOTA_PIS                  REAL,
  CST_COFINS                    TEXT,
  BASE_CALCULO_COFINS           REAL,
  ALIQUOTA_COFINS               REAL,
  CONTA_CONTABIL                TEXT,  -- the item's account code
  ORIGEM                        TEXT,  -- where the entry was typed: 'FE', 'ES', 'DS', ...
  POSSUI_REGIME_ESPECIAL        NUMBER,
  VALOR_DESONERACAO_ICMS        REAL,
  BASE_CALCULO_DESONERACAO_ICMS REAL,
  ALIQUOTA_DESONERACAO_ICMS     REAL,
  BASE_CALCULO_DIFERENCIAL      REAL,
  IMPORTACAO                    NUMBER,
  TIPO_DI                       TEXT,
  NUMERO_DI                     TEXT,
  NUMERO_ACDRAW                 NUMBER,
  -- EFD block C, C400 to C860 families
  VALOR_TOTAL                   REAL,  -- document total, on every row of the document
  VALOR_PIS                     REAL,
  VALOR_COFINS                  REAL,
  VALOR_REDUCAO_BASE_CALCULO    REAL,
  COD_OBS                       TEXT,  -- code of the document's complementary information
  CODIGO_TIPO_LIGACAO           TEXT,  -- utility bills: connection type
  CODIGO_GRUPO_TENSAO           TEXT,  -- utility bills: voltage group
  -- EFD block D
  MUNICIPIO_ORIGEM_FRETE        NUMBER,  -- IBGE codes of a transport's start and end
  MUNICIPIO_DESTINO_FRETE       NUMBER,
  -- EFD block E
  GTIN                          TEXT,
  -- Sintegra: the records a row feeds (1 = yes) and their kinds
  REGISTRO_50                   NUMBER DEFAULT 0,
  REGISTRO_51                   NUMBER DEFAULT 0,
  INCIDE_IPI                    NUMBER DEFAULT 0,
  REGISTRO_53                   NUMBER DEFAULT 0,
  REGISTRO_54                   NUMBER DEFAULT 0,
  TIPO_REGISTRO_54              TEXT,   -- 'I' item, 'C' complement; entries also 'E', 'L', 'A'
  REGISTRO_61                   NUMBER DEFAULT 0,
  OPERACAO_CATEGORIA            TEXT,   -- 'B', 'V': cash-register sales
  REGISTRO_70                   NUMBER DEFAULT 0,
  REGISTRO_71                   NUMBER DEFAULT 0,
  REGISTRO_75                   NUMBER DEFAULT 0,
  TIPO_REGISTRO_75              TEXT,
  REGISTRO_76                   NUMBER DEFAULT 0,
  TIPO_REGISTRO_76              NUMBER, -- 1: model 22, else 21
  REGISTRO_77                   NUMBER DEFAULT 0,
  TIPO_REGISTRO_77              NUMBER,
  NOTA_COMPLEMENTO              NUMBER DEFAULT 0,
  REGISTRO_85                   NUMBER DEFAULT 0,
  REGISTRO_86                   NUMBER DEFAULT 0,
  REGISTRO_88                   NUMBER DEFAULT 0,
  TIPO_REGISTRO_88              TEXT,
  REGISTRO_88ST                 NUMBER DEFAULT 0,
  REGISTRO_88_GRF               NUMBER DEFAULT 0,
  -- state declarations (DMA, PGVAT)
  ISENTA_VALOR_CONTABIL         NUMBER DEFAULT 0,  -- 1: left out of the accounting value of the declarations
  IMPRIME_NOTA_DEVOLUCAO        NUMBER DEFAULT 0,  -- a cattle entry printed as a return
  CODIGO_CHAVE                  NUMBER             -- PGVAT document type
);
CREATE INDEX IF NOT EXISTS "KORVA_FIS.V_NOTA_ENTRADA_ICMS_EMPRESA_DATA" ON "KORVA_FIS.V_NOTA_ENTRADA_ICMS" (CODIGO_EMPRESA, DATA_SAIDA_ENTRADA);
CREATE INDEX IF NOT EXISTS "KORVA_FIS.V_NOTA_ENTRADA_ICMS_NOTA" ON "KORVA_FIS.V_NOTA_ENTRADA_ICMS" (ID_NOTA_FISCAL);
CREATE INDEX IF NOT EXISTS "KORVA_FIS.V_NOTA_ENTRADA_ICMS_SEQUENCIAL" ON "KORVA_FIS.V_NOTA_ENTRADA_ICMS" (SEQUENCIAL_NOTA);
CREATE INDEX IF NOT EXISTS "KORVA_FIS.V_NOTA_ENTRADA_ICMS_MATERIAL" ON "KORVA_FIS.V_NOTA_ENTRADA_ICMS" (CODIGO_MATERIAL);

CREATE TABLE IF NOT EXISTS "KORVA_FIS.V_NOTA_SAIDA_ICMS" (
  CODIGO_EMPRESA                NUMBER,
  ID_ITEM_NOTA                  NUMBER,
  SEQUENCIAL_NOTA               NUMBER,
  NUMERO                        TEXT,
  SERIE                         TEXT,
  MODELO                        TEXT,
  ESPECIE                       TEXT,
  CHAVE                         TEXT,
  DATA_EMISSAO                  DATE,
  DATA_SAIDA_ENTRADA            DATE,
  COD_SIT                       TEXT,
  SITUACAO_NFE                  TEXT,
  FORMA_EMISSAO                 TEXT,
  REGISTRO_EFD                  TEXT,
  GERAREGISTROITEM              NUMBER,
  ID_ENTIDADE                   NUMBER,
  CPF_CNPJ                      TEXT,
  RAZAO_SOCIAL                  TEXT,
  RG_INSCRICAO                  TEXT,
  TIPO_PESSOA                   TEXT,
  UF                            TEXT,
  CFOP                          TEXT,
  CODIGO_MATERIAL               NUMBER,
  DESCRICAO                     TEXT,
  NCM                           TEXT,
  UNIDADE_MEDIDA                TEXT,
  QUANTIDADE                    REAL,
  VALOR_UNITARIO                REAL,
  TOTAL_ITEM                    REAL,
  VALOR_DESCONTO                REAL,
  DESPESAS_ACESSORIAS           REAL,
  VALOR_CONTABIL                REAL,
  CST_ICMS                      TEXT,
  BASE_CALCULO_ICMS             REAL,
  ALIQUOTA_ICMS                 REAL,
  ALIQUOTA_REDUCAO_ICMS         REAL,
  VALOR_ICMS                    REAL,
  VALOR_ICMS_ISENTAS            REAL,
  VALOR_ICMS_OUTRAS             REAL,
  BASE_CALCULO_ICMS_ST          REAL,
  ALIQUOTA_ICMS_ST              REAL,
  VALOR_ICMS_ST                 REAL,
  CST_IPI                       TEXT,
  BASE_CALCULO_IPI              REAL,
  ALIQUOTA_IPI                  REAL,
  VLR_IPI_ITEM                  REAL,
  VALOR_IPI_ISENTAS             REAL,
  VALOR_IPI_OUTRAS              REAL,
  DIFERENCIAL_ALIQUOTA_ICMS     REAL,
  VALOR_ICMS_DIFERENCIAL        REAL,
  VALOR_FCP                     REAL,  -- FCP of the destination state (interstate sales to final consumers)
  COD_AJUSTE_DIFAL              TEXT,
  ID_CATEGORIA                  NUMBER,
  CATEGORIA                     TEXT,
  COD_AJUSTE_CREDITO_PRESUMIDO  TEXT,
  COD_AJUSTE_PRESUMIDO_APURACAO TEXT,
  ID_HISTORICO_CRED_PRESUMIDO   NUMBER,
  DESCRICAO_HIST_CRED_PRESUMIDO TEXT,
  BASE_CREDITO_PRESUMIDO        REAL,
  ALIQUOTA_CREDITO_PRESUMIDO    REAL,
  VALOR_CREDITO_PRESUMIDO       REAL,
  SIMPLES_NACIONAL              NUMBER,
  -- the item grid of the assessment window
  SUFRAMA                       TEXT,
  CODIGO_DOMICILIO_TRIBUTARIO   NUMBER, -- GIA: the free-trade-zone municipality of the destination
  DATA_VALIDADE_SUFRAMA         DATE,
  DESCRICAO_CONSUMIDOR_FINAL    TEXT,
  ALIQUOTA_REDUCAO_ST           REAL,
  GERA_ESTORNO_DEBITO_INDEVIDO  NUMBER,
  VALOR_ESTORNO_DEBITO_INDEVIDO REAL,
  BASE_CALCULO_ICMS_UF_DESTINO  REAL,
  ALIQ_ICMS_INTERNA_UF_DESTINO  REAL,
  ALIQ_INT_REDUCAO_DEST_DIFAL   REAL,
  ALIQUOTA_ICMS_INTER           REAL,
  VR_ICMS_INTER_UF_REM_TOT      REAL,
  VLR_ICMS_INTER_UF_DESTINO_TOT REAL,
  VLR_COMBATE_POBREZA_TOT       REAL,
  -- EFD block 0: document links, texts and the item's product
  ID_NOTA_FISCAL                NUMBER,
  OBSERVACOES                   TEXT,
  OBSERVACOES_LIVROS            TEXT,
  CODIGO_PRODUTO                TEXT,
  -- EFD block C, C100 family
  TIPO_DOCUMENTO                NUMBER DEFAULT 1,
  EMITENTE                      NUMBER DEFAULT 0,
  TOTAL_PRODUTOS                REAL,  -- document's goods total
  FORMA_PAGAMENTO               TEXT,  -- IND_PGTO of the document
  VALOR_FRETE                   REAL,
  MODALIDADE_FRETE              TEXT,
  TOTAL_FCP                     REAL,  -- the item's FCP (own, ST or withheld, by its CST)
  TOTAL_FCP_UF_DESTINO          REAL,  -- document totals of the interstate sale to a final consumer
  TOTAL_ICMS_UF_DESTINO         REAL,
  TOTAL_ICMS_UF_REMETENTE       REAL,
  ALIQUOTA_INTERNA_DESTINO      REAL,
  IND_MOV                       TEXT,
  CST_PIS                       TEXT,
  BASE_CALCULO_PIS              REAL,
  ALIQUOTA_PIS                  REAL,
  CST_COFINS                    TEXT,
  BASE_CALCULO_COFINS           REAL,
  ALIQUOTA_COFINS               REAL,
  CONTA_CONTABIL                TEXT,  -- the item's account code
  ID_TRANSPORTADOR              NUMBER,  -- carrier (KORVA_VEN.ENTIDADE)
  RAMO_ATIVIDADE                TEXT,    -- the carrier's line of business ('TRAN')
  CNPJ_EMPRESA                  TEXT,    -- the carrier's CNPJ as the note carries it
  PLACA_VEICULO                 TEXT,
  UF_VEICULO                    TEXT,
  QUANTIDADE_VOLUMES            REAL,
  PESO_BRUTO                    REAL,
  PESO_LIQUIDO                  REAL,
  -- EFD block C, C400 to C860 families
  VALOR_TOTAL                   REAL,  -- document total, on every row of the document
  VALOR_PIS                     REAL,
  VALOR_COFINS                  REAL,
  VALOR_REDUCAO_BASE_CALCULO    REAL,
  COD_OBS                       TEXT,  -- code of the document's complementary information
  CODIGO_TIPO_LIGACAO           TEXT,  -- utility bills: connection type
  CODIGO_GRUPO_TENSAO           TEXT,  -- utility bills: voltage group
  IND_PERFIL                    TEXT,  -- EFD profile of the issuing company
  CODIGO_MUNICIPIO              NUMBER, -- IBGE code of the destination
  -- EFD block D
  VALOR_FUNDERSUL               REAL,  -- the FUNDERSUL contribution of the row
  -- EFD block E
  GTIN                          TEXT,
  -- Sintegra: the records a row feeds (1 = yes) and their kinds
  REGISTRO_50                   NUMBER DEFAULT 0,
  REGISTRO_51                   NUMBER DEFAULT 0,
  INCIDE_IPI                    NUMBER DEFAULT 0,
  REGISTRO_53                   NUMBER DEFAULT 0,
  REGISTRO_54                   NUMBER DEFAULT 0,
  TIPO_REGISTRO_54              TEXT,   -- 'I' item, 'C' complement; entries also 'E', 'L', 'A'
  REGISTRO_61                   NUMBER DEFAULT 0,
  OPERACAO_CATEGORIA            TEXT,   -- 'B', 'V': cash-register sales
  REGISTRO_70                   NUMBER DEFAULT 0,
  REGISTRO_71                   NUMBER DEFAULT 0,
  REGISTRO_75                   NUMBER DEFAULT 0,
  TIPO_REGISTRO_75              TEXT,
  REGISTRO_76                   NUMBER DEFAULT 0,
  TIPO_REGISTRO_76              NUMBER, -- 1: model 22, else 21
  REGISTRO_77                   NUMBER DEFAULT 0,
  TIPO_REGISTRO_77              NUMBER,
  NOTA_COMPLEMENTO              NUMBER DEFAULT 0,
  REGISTRO_85                   NUMBER DEFAULT 0,
  REGISTRO_86                   NUMBER DEFAULT 0,
  REGISTRO_88                   NUMBER DEFAULT 0,
  TIPO_REGISTRO_88              TEXT,
  REGISTRO_88ST                 NUMBER DEFAULT 0,
  REGISTRO_88_GRF               NUMBER DEFAULT 0,
  -- state declarations (DMA, PGVAT)
  ISENTA_VALOR_CONTABIL         NUMBER DEFAULT 0,
  CODIGO_CHAVE                  NUMBER
);
CREATE INDEX IF NOT EXISTS "KORVA_FIS.V_NOTA_SAIDA_ICMS_EMPRESA_DATA" ON "KORVA_FIS.V_NOTA_SAIDA_ICMS" (CODIGO_EMPRESA, DATA_EMISSAO);
CREATE INDEX IF NOT EXISTS "KORVA_FIS.V_NOTA_SAIDA_ICMS_NOTA" ON "KORVA_FIS.V_NOTA_SAIDA_ICMS" (ID_NOTA_FISCAL);
CREATE INDEX IF NOT EXISTS "KORVA_FIS.V_NOTA_SAIDA_ICMS_MATERIAL" ON "KORVA_FIS.V_NOTA_SAIDA_ICMS" (CODIGO_MATERIAL);

