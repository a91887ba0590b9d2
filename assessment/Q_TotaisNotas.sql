-- Demonstrativos de Entradas e Saídas por CFOP e por Unidade de Federação:
-- the company group of :CODIGO_EMPRESA in the period. A company without a
-- CNPJ is a group of its own. Sections: CFOP or UF (the grouping column),
-- ENTRADA or SAIDA (the view and its date), CANCELADAS (the exits by CFOP
-- leave cancelled and denied notes out).
SELECT /*CFOP(I)*/N.CFOP AS CFOP/*CFOP(F)*//*UF(R) N.UF AS UF UF(R)*/,
       sum(coalesce(N.VALOR_CONTABIL, 0)) AS VALOR_TOTAL,
       sum(coalesce(N.BASE_CALCULO_ICMS, 0)) AS BASE_CALC_ICMS,
       sum(coalesce(N.VALOR_ICMS, 0)) AS VALOR_ICMS,
       sum(coalesce(N.VALOR_ICMS_ISENTAS, 0)) AS VALOR_ICMS_ISENTAS,
       sum(coalesce(N.VALOR_ICMS_OUTRAS, 0)) AS VALOR_ICMS_OUTRAS,
       sum(coalesce(N.VLR_IPI_ITEM, 0)) AS VLR_IPI_ITEM,
       sum(coalesce(N.VALOR_ICMS_ST, 0)) AS VALOR_ICMS_ST
  FROM /*ENTRADA(I)*/KORVA_FIS.V_NOTA_ENTRADA_ICMS/*ENTRADA(F)*//*SAIDA(R) KORVA_FIS.V_NOTA_SAIDA_ICMS SAIDA(R)*/ N
 WHERE N.CODIGO_EMPRESA IN (SELECT E.CODIGO_EMPRESA FROM KORVA_FIS.EMPRESA E
                             WHERE nullif(trim(E.CGC), '') = (SELECT nullif(trim(G.CGC), '') FROM KORVA_FIS.EMPRESA G
                                                                   WHERE G.CODIGO_EMPRESA = :CODIGO_EMPRESA)
                                OR E.CODIGO_EMPRESA = :CODIGO_EMPRESA)
   AND substr(/*ENTRADA(I)*/N.DATA_SAIDA_ENTRADA/*ENTRADA(F)*//*SAIDA(R) N.DATA_EMISSAO SAIDA(R)*/, 1, 10)
       BETWEEN :DATA_INICIAL AND :DATA_FINAL
   /*CANCELADAS(R) AND coalesce(N.SITUACAO_NFE, ' ') NOT IN ('C', 'G') CANCELADAS(R)*/
 GROUP BY /*CFOP(I)*/N.CFOP/*CFOP(F)*//*UF(R) N.UF UF(R)*/
 ORDER BY /*CFOP(I)*/N.CFOP/*CFOP(F)*//*UF(R) N.UF UF(R)*/
