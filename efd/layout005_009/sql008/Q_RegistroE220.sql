-- E220 of "008": the adjustment coded by its history with E200's state and
-- "1" (ICMS ST), then "0" other debits (type 'D'), "1" credit reversals
-- (type 'C', reversal), "2" other credits (type 'C'), "3" debit reversals
-- (type 'D', reversal), "4" deductions (type 'E'), and "9999". A line no
-- code fits has an empty COD_AJ_APUR: it is recorded, not written.
/*REPLACE COD_AJ_APUR*/(SELECT trim(S.UF) FROM KORVA_FIS.APURACAO_ICMS_ST S
         WHERE S.ID_APURACAO_ICMS_ST = I.ID_APURACAO_ICMS_ST) ||
       CASE WHEN H.TIPO = 'D' AND IFNULL(H.ESTORNO, 0) = 0 THEN '109999'
            WHEN H.TIPO = 'C' AND IFNULL(H.ESTORNO, 0) = 1 THEN '119999'
            WHEN H.TIPO = 'C' AND IFNULL(H.ESTORNO, 0) = 0 THEN '129999'
            WHEN H.TIPO = 'D' AND IFNULL(H.ESTORNO, 0) = 1 THEN '139999'
            WHEN H.TIPO = 'E' AND IFNULL(H.ESTORNO, 0) = 0 THEN '149999' END/*END*/
