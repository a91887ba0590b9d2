-- E111: every line of the own-ICMS assessments of E110, by its history:
-- the company's state and "0" (own ICMS), then "0" other debits (TIPO 'D'),
-- "1" credit reversals (TIPO 'C', reversal), "2" other credits (TIPO 'C'),
-- "3" debit reversals (TIPO 'D', reversal), "4" deductions (TIPO 'E'), and
-- "9999". A line no code fits has an empty COD_AJ_APUR: it is recorded, not
-- written.
SELECT CASE
         WHEN H.TIPO = 'D' AND IFNULL(H.ESTORNO, 0) = 0 THEN trim(E.UF) || '009999'
         WHEN H.TIPO = 'C' AND IFNULL(H.ESTORNO, 0) = 1 THEN trim(E.UF) || '019999'
         WHEN H.TIPO = 'C' AND IFNULL(H.ESTORNO, 0) = 0 THEN trim(E.UF) || '029999'
         WHEN H.TIPO = 'D' AND IFNULL(H.ESTORNO, 0) = 1 THEN trim(E.UF) || '039999'
         WHEN H.TIPO = 'E' AND IFNULL(H.ESTORNO, 0) = 0 THEN trim(E.UF) || '049999'
       END COD_AJ_APUR,
       trim(H.DESCRICAO) DESCR_COMPL_AJ,
       I.VALOR VL_AJ_APUR,
       I.ID_APURACAO_ICMS_ITEM ID_APURACAO_ICMS_ITEM
  FROM KORVA_FIS.APURACAO_ICMS A
  JOIN KORVA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = A.CODIGO_EMPRESA
  JOIN KORVA_FIS.APURACAO_ICMS_ITEM I ON I.ID_APURACAO_ICMS = A.ID_APURACAO_ICMS
  JOIN KORVA_FIS.HISTORICO_ICMS H ON H.ID_HISTORICO_ICMS = I.ID_HISTORICO_ICMS
 WHERE A.TIPO = 'P'
   AND A.CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM EFD_EMPRESA_RUN)
   AND date(A.DATA_INICIAL) >= date(:DATA_INICIAL)
   AND date(A.DATA_FINAL) <= date(:DATA_FINAL, 'start of month', '+1 month', '-1 day')
 ORDER BY H.ID_HISTORICO_ICMS, I.ID_APURACAO_ICMS_ITEM
