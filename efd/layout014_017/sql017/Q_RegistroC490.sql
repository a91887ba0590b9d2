-- C490: the regular documents of the reduction (:ID_REDUCAO_Z) summed by CST,
-- CFOP and ICMS rate truncated to cents: the fields of C490. VL_OPR: each
-- row's accounting value rounded to cents, then summed; the other sums
-- truncated. The reduction's documents are those Q_ReducaoZNotas gave it.
WITH DOCUMENTOS AS (
  SELECT S.*
    FROM EFD_REDUCAO_NOTA M
    JOIN KORVA_FIS.V_NOTA_SAIDA_ICMS S ON S.ID_NOTA_FISCAL = M.ID_NOTA_FISCAL
   WHERE M.ID_REDUCAO_Z = :ID_REDUCAO_Z
)
SELECT CST_ICMS, CFOP,
       ALIQ ALIQ_ICMS,
       TRUNC(VL_OPR, 2) VL_OPR,
       TRUNC(VL_BC, 2) VL_BC_ICMS,
       TRUNC(VL_ICMS, 2) VL_ICMS,
       NULL COD_OBS
  FROM (SELECT LPAD(CAST(CAST(NULLIF(trim(D.CST_ICMS), '') AS INTEGER) AS TEXT), 3, '0') CST_ICMS,
               LPAD(CAST(CAST(NULLIF(trim(D.CFOP), '') AS INTEGER) AS TEXT), 4, '0') CFOP,
               TRUNC(IFNULL(D.ALIQUOTA_ICMS, 0), 2) ALIQ,
               SUM(KORVA.ARREDONDA(IFNULL(D.VALOR_CONTABIL, 0), 2)) VL_OPR,
               SUM(IFNULL(D.BASE_CALCULO_ICMS, 0)) VL_BC,
               SUM(IFNULL(D.VALOR_ICMS, 0)) VL_ICMS
          FROM DOCUMENTOS D
         WHERE IFNULL(D.COD_SIT, '00') NOT IN ('02', '03', '04', '05')
         GROUP BY 1, 2, 3)
 ORDER BY CST_ICMS, CFOP, ALIQ
