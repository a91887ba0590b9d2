-- K010: the block's layout from the assessment's bloco_k_completo (Null as 0):
-- 0 complete ("1"), 2 simplified ("0"), any other value stock only ("2").
SELECT CASE IFNULL(A.BLOCO_K_COMPLETO, 0) WHEN 2 THEN '0' WHEN 0 THEN '1' ELSE '2' END IND_TP_LEIAUTE
  FROM KORVA_FIS.APURACAO_ICMS A
 WHERE A.ID_APURACAO_ICMS = :ID_APURACAO_ICMS
