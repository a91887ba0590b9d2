-- C460: one line per document of the reduction (:ID_REDUCAO_Z) that is not
-- denied or voided, by number: the fields of C460 (the number's first 6
-- characters; the total truncated to cents; PIS and COFINS each row's value
-- truncated, then summed), then the control column ID_NOTA_FISCAL (binds
-- C470). A cancelled document ('02') keeps its model, situation and number
-- only. The reduction's documents are those Q_ReducaoZNotas gave it.
WITH DOCUMENTOS AS (
  SELECT S.*
    FROM EFD_REDUCAO_NOTA M
    JOIN KORVA_FIS.V_NOTA_SAIDA_ICMS S ON S.ID_NOTA_FISCAL = M.ID_NOTA_FISCAL
   WHERE M.ID_REDUCAO_Z = :ID_REDUCAO_Z
),
NOTAS AS (
  SELECT D.ID_NOTA_FISCAL,
         MAX(trim(D.MODELO)) MODELO,
         MAX(D.COD_SIT) COD_SIT,
         MAX(D.NUMERO) NUMERO,
         MIN(D.DATA_EMISSAO) DATA_EMISSAO,
         COALESCE(MAX(D.VALOR_TOTAL), SUM(D.VALOR_CONTABIL)) VALOR_TOTAL,
         SUM(TRUNC(IFNULL(D.VALOR_PIS, 0), 2)) VALOR_PIS,
         SUM(TRUNC(IFNULL(D.VALOR_COFINS, 0), 2)) VALOR_COFINS
    FROM DOCUMENTOS D
   WHERE IFNULL(D.COD_SIT, '00') NOT IN ('04', '05')
   GROUP BY D.ID_NOTA_FISCAL
)
SELECT N.MODELO COD_MOD,
       IFNULL(N.COD_SIT, '00') COD_SIT,
       substr(trim(N.NUMERO), 1, 6) NUM_DOC,
       CASE WHEN IFNULL(N.COD_SIT, '') <> '02' THEN date(N.DATA_EMISSAO) END DT_DOC,
       CASE WHEN IFNULL(N.COD_SIT, '') <> '02' THEN TRUNC(IFNULL(N.VALOR_TOTAL, 0), 2) END VL_DOC,
       CASE WHEN IFNULL(N.COD_SIT, '') <> '02' THEN TRUNC(N.VALOR_PIS, 2) END VL_PIS,
       CASE WHEN IFNULL(N.COD_SIT, '') <> '02' THEN TRUNC(N.VALOR_COFINS, 2) END VL_COFINS,
       NULL CPF_CNPJ,
       NULL NOM_ADQ,
       N.ID_NOTA_FISCAL ID_NOTA_FISCAL
  FROM NOTAS N
 ORDER BY CAST(N.NUMERO AS INTEGER), N.ID_NOTA_FISCAL
