-- E220: the adjustment lines of one state's ICMS ST (:UF_ST), coded by their
-- history with E200's state and "1" (ICMS ST), then "0" other debits
-- (TIPO 'D'), "1" credit reversals (TIPO 'C', reversal), "2" other credits
-- (TIPO 'C'), "3" debit reversals (TIPO 'D', reversal), "4" deductions
-- (TIPO 'E'), and "9999". A line no code fits has an empty COD_AJ_APUR: it
-- is recorded, not written.
SELECT CASE
         WHEN H.TIPO = 'D' AND IFNULL(H.ESTORNO, 0) = 0 THEN :UF_ST || '109999'
         WHEN H.TIPO = 'C' AND IFNULL(H.ESTORNO, 0) = 1 THEN :UF_ST || '119999'
         WHEN H.TIPO = 'C' AND IFNULL(H.ESTORNO, 0) = 0 THEN :UF_ST || '129999'
         WHEN H.TIPO = 'D' AND IFNULL(H.ESTORNO, 0) = 1 THEN :UF_ST || '139999'
         WHEN H.TIPO = 'E' AND IFNULL(H.ESTORNO, 0) = 0 THEN :UF_ST || '149999'
       END COD_AJ_APUR,
       trim(H.DESCRICAO) DESCR_COMPL_AJ,
       I.VALOR VL_AJ_APUR
  FROM KORVA_FIS.APURACAO_ICMS_ST S
  JOIN KORVA_FIS.APURACAO_ICMS A ON A.ID_APURACAO_ICMS = S.ID_APURACAO_ICMS
  JOIN KORVA_FIS.APURACAO_ICMS_ST_ITEM I ON I.ID_APURACAO_ICMS_ST = S.ID_APURACAO_ICMS_ST
  JOIN KORVA_FIS.HISTORICO_ICMS H ON H.ID_HISTORICO_ICMS = I.ID_HISTORICO_ICMS
 WHERE A.TIPO = 'P'
   AND A.CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM EFD_EMPRESA_RUN)
   AND date(A.DATA_INICIAL) = date(:DATA_INICIAL)
   AND date(A.DATA_FINAL) = date(:DATA_FINAL, 'start of month', '+1 month', '-1 day')
   AND trim(S.UF) = :UF_ST
 ORDER BY H.ID_HISTORICO_ICMS, I.ID_APURACAO_ICMS_ST_ITEM
