-- C850: the rows of a coupon (:ID_NOTA_FISCAL) that is not cancelled, summed
-- by CST, CFOP and ICMS rate truncated to cents: the fields of C850. VL_OPR:
-- each row's accounting value rounded to cents, then summed; the other sums
-- truncated.
SELECT CST_ICMS, CFOP,
       ALIQ ALIQ_ICMS,
       TRUNC(VL_OPR, 2) VL_OPR,
       TRUNC(VL_BC, 2) VL_BC_ICMS,
       TRUNC(VL_ICMS, 2) VL_ICMS,
       NULL COD_OBS
  FROM (SELECT LPAD(CAST(CAST(NULLIF(trim(S.CST_ICMS), '') AS INTEGER) AS TEXT), 3, '0') CST_ICMS,
               LPAD(CAST(CAST(NULLIF(trim(S.CFOP), '') AS INTEGER) AS TEXT), 4, '0') CFOP,
               TRUNC(IFNULL(S.ALIQUOTA_ICMS, 0), 2) ALIQ,
               SUM(KORVA.ARREDONDA(IFNULL(S.VALOR_CONTABIL, 0), 2)) VL_OPR,
               SUM(IFNULL(S.BASE_CALCULO_ICMS, 0)) VL_BC,
               SUM(IFNULL(S.VALOR_ICMS, 0)) VL_ICMS
          FROM KORVA_FIS.V_NOTA_SAIDA_ICMS S
         WHERE S.ID_NOTA_FISCAL = :ID_NOTA_FISCAL
           AND IFNULL(S.COD_SIT, '00') NOT IN ('02', '03')
         GROUP BY 1, 2, 3)
 ORDER BY CST_ICMS, CFOP, ALIQ
