-- K290: the joint-production orders of EFD_PRODUCAO_K, one line per process,
-- cost order and AGRUPAMENTO (and per start and end date unless
-- TIPO_AGRUPAMENTO is 0): the earliest start as it is, the latest end (empty
-- while one of the order's tables is open at the period end). Controls for
-- K291 and K292: TIPO_PROCESSO, DT_INICIO to DT_FINAL (an open order's range
-- ends at the period end).
SELECT MIN(K.DT_INI) DT_INI_OP,
       CASE WHEN COUNT(*) > COUNT(K.DT_FIN) THEN NULL ELSE MAX(K.DT_FIN) END DT_FIN_OP,
       K.COD_DOC_OP COD_DOC_OP,
       K.TIPO_PROCESSO TIPO_PROCESSO,
       MIN(K.DT_INI) DT_INICIO,
       CASE WHEN COUNT(*) > COUNT(K.DT_FIN) THEN date(:DATA_FINAL) ELSE MAX(K.DT_FIN) END DT_FINAL
  FROM EFD_PRODUCAO_K K
 WHERE K.REGISTRO = 'K290'
 GROUP BY K.TIPO_PROCESSO, K.ORDEM_CUSTO, K.AGRUPAMENTO, K.COD_DOC_OP,
          CASE WHEN IFNULL(:TIPO_AGRUPAMENTO, 0) <> 0 THEN K.DT_INI END,
          CASE WHEN IFNULL(:TIPO_AGRUPAMENTO, 0) <> 0 THEN K.DT_FIN END
 ORDER BY K.COD_DOC_OP, MIN(K.DT_INI)
