-- MT ENTRADASSAIDAS: incoming and outgoing documents together per CFOP
-- (its integer, or with one decimal when it has a fractional part).
SELECT codgCfop, sum(VALOR_CONTABIL) valrContabil, sum(BASE) valrBaseCalculo, sum(ICMS) valrImposto,
       sum(ISENTAS) valrIsentasNaoTributadas, sum(OUTRAS) valrOutras, sum(BASE_IPI) valrIpi
  FROM (SELECT CASE WHEN CFOP_INTEIRO = 1 THEN CAST(CFOP_INT AS TEXT)
                    ELSE printf('%.1f', CAST(trim(CFOP) AS REAL)) END codgCfop,
               IFNULL(VALOR_CONTABIL, 0) VALOR_CONTABIL, IFNULL(BASE_CALCULO_ICMS, 0) BASE,
               IFNULL(VALOR_ICMS, 0) ICMS, IFNULL(VALOR_ICMS_ISENTAS, 0) ISENTAS,
               IFNULL(VALOR_ICMS_OUTRAS, 0) OUTRAS, IFNULL(BASE_CALCULO_IPI, 0) BASE_IPI
          FROM GIA_ENTRADA_RUN
        UNION ALL
        SELECT CASE WHEN CFOP_INTEIRO = 1 THEN CAST(CFOP_INT AS TEXT)
                    ELSE printf('%.1f', CAST(trim(CFOP) AS REAL)) END,
               IFNULL(VALOR_CONTABIL, 0), IFNULL(BASE_CALCULO_ICMS, 0), IFNULL(VALOR_ICMS, 0),
               IFNULL(VALOR_ICMS_ISENTAS, 0), IFNULL(VALOR_ICMS_OUTRAS, 0), IFNULL(BASE_CALCULO_IPI, 0)
          FROM GIA_SAIDA_RUN)
 GROUP BY codgCfop
 ORDER BY CAST(codgCfop AS REAL)
