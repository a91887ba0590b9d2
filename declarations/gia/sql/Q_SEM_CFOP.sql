-- The run's documents without a CFOP, which every record per CFOP leaves
-- out: CONTABIL 1 for those that would count in the accounting value
-- (outgoing ones not exempt from it, every incoming one).
SELECT 'S' DIRECAO, NUMERO, CASE WHEN IFNULL(ISENTA_VALOR_CONTABIL, 0) <> 1 THEN 1 ELSE 0 END CONTABIL
  FROM GIA_SAIDA_RUN
 WHERE CFOP_INT IS NULL
UNION ALL
SELECT 'E', NUMERO, 1
  FROM GIA_ENTRADA_RUN
 WHERE CFOP_INT IS NULL
 ORDER BY 1 DESC, 2
