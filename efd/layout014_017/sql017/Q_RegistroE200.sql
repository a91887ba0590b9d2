-- E200: one line per ICMS ST row (one per state) of the assessment, with the
-- assessment's dates. Control column after the 4 fields: ID_APURACAO_ICMS_ST
-- (binds E210 and E250).
SELECT trim(S.UF) UF,
       date(A.DATA_INICIAL) DT_INI,
       date(A.DATA_FINAL) DT_FIN,
       S.ID_APURACAO_ICMS_ST ID_APURACAO_ICMS_ST
  FROM KORVA_FIS.APURACAO_ICMS_ST S
  JOIN KORVA_FIS.APURACAO_ICMS A ON A.ID_APURACAO_ICMS = S.ID_APURACAO_ICMS
 WHERE S.ID_APURACAO_ICMS = :ID_APURACAO_ICMS
 ORDER BY trim(S.UF), S.ID_APURACAO_ICMS_ST
