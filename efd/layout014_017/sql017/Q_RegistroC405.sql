-- C405: the Z reductions of the equipment (:SEQUENCIAL_PDV) in the period,
-- of the companies of the group, in the order they were taken: the fields of
-- C405 (CRO, CRZ and COO cut to their first 3, 6 and 6 digits, totals
-- truncated to cents), then the control column ID_REDUCAO_Z (binds C410,
-- C420, C460 and C490).
SELECT date(R.DATA_REDUCAO) DT_DOC,
       substr(CAST(CAST(R.CRO AS INTEGER) AS TEXT), 1, 3) CRO,
       substr(CAST(CAST(R.CRZ AS INTEGER) AS TEXT), 1, 6) CRZ,
       substr(CAST(CAST(R.NUMERO_COO AS INTEGER) AS TEXT), 1, 6) NUM_COO_FIN,
       TRUNC(IFNULL(R.GRANDE_TOTAL, 0), 2) GT_FIN,
       TRUNC(IFNULL(R.VENDA_BRUTA, 0), 2) VL_BRT,
       R.ID_REDUCAO_Z ID_REDUCAO_Z
  FROM KORVA_FIS.REDUCAO_Z R
 WHERE R.SEQUENCIAL_PDV = :SEQUENCIAL_PDV
   AND R.DATA_REDUCAO >= :DATA_INICIAL AND R.DATA_REDUCAO < date(:DATA_FINAL, '+1 day')
   AND R.CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM EFD_EMPRESA_RUN)
 ORDER BY R.DATA_REDUCAO, R.NUMERO_COO, R.ID_REDUCAO_Z
