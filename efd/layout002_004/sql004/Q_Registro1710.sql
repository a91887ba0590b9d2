-- 1710 (per 1700 line: :NUM_DOC_INI, :NUM_DOC_FIN, :SERIE): the numbers of
-- the line's range that were not used: each cancelled contingency note of
-- the series (EFD_NOTA_CONTINGENCIA: its own number) and the series' voided
-- NF-e ranges of the run's companies created in the period; within the 1700
-- range, one line per end number with the smallest start.
WITH FAIXAS AS (
  SELECT N.NUMERO INICIO, N.NUMERO FIM
    FROM EFD_NOTA_CONTINGENCIA N
   WHERE N.CANCELADA = 1 AND N.SERIE = trim(:SERIE)
  UNION ALL
  SELECT I.NUMERO_INICIAL, I.NUMERO_FINAL
    FROM KORVA_MAT.INUTILIZACAO_NFE I
   WHERE I.CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM EFD_EMPRESA_RUN)
     AND trim(I.SERIE) = trim(:SERIE)
     AND date(I.DATA_CADASTRO) BETWEEN date(:DATA_INICIAL) AND date(:DATA_FINAL)
)
SELECT MIN(F.INICIO) NUM_DOC_INI, F.FIM NUM_DOC_FIN
  FROM FAIXAS F
 WHERE F.INICIO >= :NUM_DOC_INI AND F.FIM <= :NUM_DOC_FIN
 GROUP BY F.FIM
 ORDER BY F.FIM
