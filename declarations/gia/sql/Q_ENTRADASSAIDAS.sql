-- MT ENTRADASSAIDAS: the incoming and outgoing rows of GIA_MT_RUN
-- (Q_MT_LINHAS) together per CFOP, Nulls counted as 0.
SELECT codgCfop, IFNULL(sum(VALOR_CONTABIL), 0) valrContabil, IFNULL(sum(BASE_CALCULO_ICMS), 0) valrBaseCalculo,
       IFNULL(sum(VALOR_ICMS), 0) valrImposto, IFNULL(sum(VALOR_ICMS_ISENTAS), 0) valrIsentasNaoTributadas,
       IFNULL(sum(VALOR_ICMS_OUTRAS), 0) valrOutras, IFNULL(sum(BASE_CALCULO_IPI), 0) valrIpi
  FROM GIA_MT_RUN
 GROUP BY codgCfop
 ORDER BY CAST(codgCfop AS REAL)
