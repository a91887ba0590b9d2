-- 1400: the period's values of EFD_VALOR_1400 (Q_IncluirValores1400) summed
-- per item and municipality (seven digits), cut to cents, by item code;
-- only sums above 0 (the guide's VALOR).
SELECT V.COD_ITEM COD_ITEM,
       printf('%07d', CAST(V.MUN AS INTEGER)) MUN,
       TRUNC(SUM(V.VALOR), 2) VALOR
  FROM EFD_VALOR_1400 V
 WHERE V.MUN IS NOT NULL
 GROUP BY V.COD_ITEM, CAST(V.MUN AS INTEGER)
HAVING TRUNC(SUM(V.VALOR), 2) > 0
 ORDER BY V.COD_ITEM, CAST(V.MUN AS INTEGER)
