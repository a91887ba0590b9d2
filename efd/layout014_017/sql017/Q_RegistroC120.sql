-- C120: the import declarations of an entry, one line per DI type and number,
-- from the imported rows that carry PIS or COFINS (sums truncated to the cent).
SELECT IFNULL(NULLIF(trim(N.TIPO_DI), ''), '0') COD_DOC_IMP,
       N.NUMERO_DI NUM_DOC_IMP,
       TRUNC(TOTAL(N.VALOR_PIS), 2) PIS_IMP,
       TRUNC(TOTAL(N.VALOR_COFINS), 2) COFINS_IMP,
       SUM(N.NUMERO_ACDRAW) NUM_ACDRAW
  FROM KORVA_FIS.V_NOTA_ENTRADA_ICMS N
 WHERE N.ID_NOTA_FISCAL = :ID_NOTA_FISCAL
   AND N.IMPORTACAO = 1
   AND IFNULL(N.VALOR_PIS, 0) + IFNULL(N.VALOR_COFINS, 0) > 0
 GROUP BY N.TIPO_DI, N.NUMERO_DI
 ORDER BY N.TIPO_DI, N.NUMERO_DI
