-- C890: the regular coupons routed to C800 of one C860 line, its company
-- (:CODIGO_EMPRESA), day (:DATA_EMISSAO) and SAT serial
-- (:SAT_NUMERO_SERIE_EQUIPAMENTO), summed by CST, CFOP and ICMS rate
-- truncated to cents: the fields of C890. The line of a day's cancelled
-- coupons (:CANCELADOS 1) has no summary. VL_OPR: each row's accounting
-- value rounded to cents, then summed; the other sums truncated.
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
         WHERE S.CODIGO_EMPRESA = :CODIGO_EMPRESA
           AND S.DATA_EMISSAO >= :DATA_EMISSAO AND S.DATA_EMISSAO < date(:DATA_EMISSAO, '+1 day')
           AND S.REGISTRO_EFD = 'C800'
           AND IFNULL(S.COD_SIT, '00') NOT IN ('02', '03', '04', '05')
           AND :CANCELADOS = 0
           AND IFNULL((SELECT MAX(P.SAT_NUMERO_SERIE_EQUIPAMENTO)
                         FROM KORVA_PDV.CUPOM CU
                         JOIN KORVA_FIN.PDV P ON P.SEQUENCIAL_PDV = CU.SEQUENCIAL_PDV
                        WHERE CU.ID_NOTA_FISCAL = S.ID_NOTA_FISCAL), '') = IFNULL(:SAT_NUMERO_SERIE_EQUIPAMENTO, '')
         GROUP BY 1, 2, 3)
 ORDER BY CST_ICMS, CFOP, ALIQ
