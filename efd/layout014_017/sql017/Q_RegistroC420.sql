-- C420: the totalisers of the reduction (:ID_REDUCAO_Z), one line per
-- totaliser, by code: the code's first 7 characters, the accumulated value
-- truncated to cents; NR_TOT (the code's second character) and DESCR_NR_TOT
-- only for a totaliser with a tax burden.
SELECT substr(trim(T.CODIGO), 1, 7) COD_TOT_PAR,
       TRUNC(SUM(IFNULL(I.VALOR_ACUMULADO, 0)), 2) VLR_ACUM_TOT,
       CASE WHEN IFNULL(T.POSSUI_CARGA_TRIBUTARIA, 0) <> 0 THEN substr(trim(T.CODIGO), 2, 1) END NR_TOT,
       CASE WHEN IFNULL(T.POSSUI_CARGA_TRIBUTARIA, 0) <> 0
            THEN substr(trim(T.CODIGO), 2, 1) || ' - ' || IFNULL(trim(T.DESCRICAO), '') END DESCR_NR_TOT
  FROM KORVA_FIS.REDUCAO_Z_ITEM I
  JOIN KORVA_FIS.TIPO_TOTALIZADOR_ECF T ON T.ID_TIPO_TOTALIZADOR_ECF = I.ID_TIPO_TOTALIZADOR_ECF
 WHERE I.ID_REDUCAO_Z = :ID_REDUCAO_Z
 GROUP BY T.ID_TIPO_TOTALIZADOR_ECF
 ORDER BY trim(T.CODIGO), T.ID_TIPO_TOTALIZADOR_ECF
