-- MT ANEXOIII ENTRADAS: the interstate incoming rows of GIA_MT_RUN
-- (Q_MT_LINHAS) per origin state, Nulls counted as 0.
SELECT CODIGO_UF_GIA codgUfExtendida, IFNULL(sum(VALOR_CONTABIL), 0) valrContabil,
       IFNULL(sum(BASE_CALCULO_ICMS), 0) valrBaseCalculo, IFNULL(sum(VALOR_ICMS_OUTRAS), 0) valrOutras,
       IFNULL(sum(VALOR_ICMS_ISENTAS), 0) valrDemaisValores
  FROM GIA_MT_RUN
 WHERE DIRECAO = 'E' AND ANEXOIII = 1
 GROUP BY CODIGO_UF_GIA
 ORDER BY CODIGO_UF_GIA
