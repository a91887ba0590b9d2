-- C410: the PIS and COFINS of the reduction (:ID_REDUCAO_Z), always one
-- line; both empty when no document of the reduction carries values (the
-- documents C460 writes with values: not cancelled, denied or voided).
-- The reduction's documents: documents routed to C400 of the group issued on
-- the reduction's day whose exit note names the equipment, or of the
-- equipment's note series when the note names no equipment. Of several
-- reductions of the equipment that day, a reduction takes the numbers above
-- the COO of the reduction before it and, unless it is the day's last, below
-- its own COO. Numbers and COOs compare as numbers.
WITH RZ AS (
  SELECT R.ID_REDUCAO_Z, R.SEQUENCIAL_PDV, substr(R.DATA_REDUCAO, 1, 10) DATA_REDUCAO,
         CAST(R.NUMERO_COO AS INTEGER) COO, P.SERIE_NOTA,
         (SELECT MAX(CAST(O.NUMERO_COO AS INTEGER)) FROM KORVA_FIS.REDUCAO_Z O
           WHERE O.SEQUENCIAL_PDV = R.SEQUENCIAL_PDV AND O.DATA_REDUCAO = R.DATA_REDUCAO
             AND O.ID_REDUCAO_Z <> R.ID_REDUCAO_Z
             AND CAST(O.NUMERO_COO AS INTEGER) < CAST(R.NUMERO_COO AS INTEGER)) COO_ANTERIOR,
         (SELECT COUNT(*) FROM KORVA_FIS.REDUCAO_Z O
           WHERE O.SEQUENCIAL_PDV = R.SEQUENCIAL_PDV AND O.DATA_REDUCAO = R.DATA_REDUCAO
             AND CAST(O.NUMERO_COO AS INTEGER) > CAST(R.NUMERO_COO AS INTEGER)) POSTERIORES
    FROM KORVA_FIS.REDUCAO_Z R
    JOIN KORVA_FIN.PDV P ON P.SEQUENCIAL_PDV = R.SEQUENCIAL_PDV
   WHERE R.ID_REDUCAO_Z = :ID_REDUCAO_Z
),
DOCUMENTOS AS (
  SELECT S.*
    FROM RZ
    JOIN KORVA_FIS.V_NOTA_SAIDA_ICMS S
      ON S.CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM EFD_EMPRESA_RUN)
     AND S.DATA_EMISSAO >= RZ.DATA_REDUCAO AND S.DATA_EMISSAO < date(RZ.DATA_REDUCAO, '+1 day')
    LEFT JOIN KORVA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = S.SEQUENCIAL_NOTA
   WHERE S.REGISTRO_EFD = 'C400'
     AND (NS.SEQUENCIAL_PDV = RZ.SEQUENCIAL_PDV
          OR (NS.SEQUENCIAL_PDV IS NULL AND S.SERIE = RZ.SERIE_NOTA))
     AND (RZ.COO_ANTERIOR IS NULL OR CAST(S.NUMERO AS INTEGER) > RZ.COO_ANTERIOR)
     AND (RZ.POSTERIORES = 0 OR CAST(S.NUMERO AS INTEGER) < RZ.COO)
)
SELECT 'C410' REG,
       CASE WHEN COUNT(D.ID_NOTA_FISCAL) = 0 THEN ' '
            ELSE KORVA.FORMATA_VALOR_TRUNCADO(SUM(IFNULL(D.VALOR_PIS, 0)), 2) END VL_PIS,
       CASE WHEN COUNT(D.ID_NOTA_FISCAL) = 0 THEN ' '
            ELSE KORVA.FORMATA_VALOR_TRUNCADO(SUM(IFNULL(D.VALOR_COFINS, 0)), 2) END VL_COFINS
  FROM (SELECT 1) UM
  LEFT JOIN DOCUMENTOS D ON IFNULL(D.COD_SIT, '00') NOT IN ('02', '04', '05')
