-- C410: the PIS and COFINS of the reduction (:ID_REDUCAO_Z), always one
-- line: the sums of the documents C460 writes with values (not cancelled,
-- denied or voided) truncated to cents, both empty when the reduction has no
-- such document. The reduction's documents are those Q_ReducaoZNotas gave it.
WITH DOCUMENTOS AS (
  SELECT S.*
    FROM EFD_REDUCAO_NOTA M
    JOIN KORVA_FIS.V_NOTA_SAIDA_ICMS S ON S.ID_NOTA_FISCAL = M.ID_NOTA_FISCAL
   WHERE M.ID_REDUCAO_Z = :ID_REDUCAO_Z
)
SELECT CASE WHEN COUNT(D.ID_NOTA_FISCAL) > 0 THEN TRUNC(SUM(IFNULL(D.VALOR_PIS, 0)), 2) END VL_PIS,
       CASE WHEN COUNT(D.ID_NOTA_FISCAL) > 0 THEN TRUNC(SUM(IFNULL(D.VALOR_COFINS, 0)), 2) END VL_COFINS
  FROM (SELECT 1) UM
  LEFT JOIN DOCUMENTOS D ON IFNULL(D.COD_SIT, '00') NOT IN ('02', '04', '05')
