-- E200: one line per state of the ICMS ST of the own-ICMS assessments of
-- the run's companies for exactly the period. Control column after the 4
-- fields: UF_ST (binds E210, E220 and E250).
SELECT trim(S.UF) UF,
       date(:DATA_INICIAL) DT_INI,
       date(:DATA_FINAL) DT_FIN,
       trim(S.UF) UF_ST
  FROM KORVA_FIS.APURACAO_ICMS_ST S
  JOIN KORVA_FIS.APURACAO_ICMS A ON A.ID_APURACAO_ICMS = S.ID_APURACAO_ICMS
 WHERE A.TIPO = 'P'
   AND A.CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM EFD_EMPRESA_RUN)
   AND date(A.DATA_INICIAL) = date(:DATA_INICIAL)
   AND date(A.DATA_FINAL) = date(:DATA_FINAL, 'start of month', '+1 month', '-1 day')
 GROUP BY trim(S.UF)
 ORDER BY trim(S.UF)
