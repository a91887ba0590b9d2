-- Demonstrativo de Entradas por Unidade de Federação: the company group of :CODIGO_EMPRESA in the period.
-- A company without a CNPJ is a group of its own.
SELECT N.UF AS UF,
       sum(coalesce(N.VALOR_CONTABIL, 0)) AS VALOR_TOTAL,
       sum(coalesce(N.BASE_CALCULO_ICMS, 0)) AS BASE_CALC_ICMS,
       sum(coalesce(N.VALOR_ICMS, 0)) AS VALOR_ICMS,
       sum(coalesce(N.VALOR_ICMS_ISENTAS, 0)) AS VALOR_ICMS_ISENTAS,
       sum(coalesce(N.VALOR_ICMS_OUTRAS, 0)) AS VALOR_ICMS_OUTRAS,
       sum(coalesce(N.VLR_IPI_ITEM, 0)) AS VLR_IPI_ITEM,
       sum(coalesce(N.VALOR_ICMS_ST, 0)) AS VALOR_ICMS_ST
  FROM KORVA_FIS.V_NOTA_ENTRADA_ICMS N
 WHERE N.CODIGO_EMPRESA IN (SELECT E.CODIGO_EMPRESA FROM KORVA_FIS.EMPRESA E
                             WHERE nullif(trim(E.CGC), '') = (SELECT nullif(trim(G.CGC), '') FROM KORVA_FIS.EMPRESA G
                                                                   WHERE G.CODIGO_EMPRESA = :CODIGO_EMPRESA)
                                OR E.CODIGO_EMPRESA = :CODIGO_EMPRESA)
   AND substr(N.DATA_SAIDA_ENTRADA, 1, 10) BETWEEN :DATA_INICIAL AND :DATA_FINAL
 GROUP BY N.UF
 ORDER BY N.UF
