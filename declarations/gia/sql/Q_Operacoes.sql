-- MS record 01: per CFOP, participant state and ICMS rate; groups whose
-- amounts add up to zero left out. The CFOP rule: 1602 and 5602 out; 5927
-- out unless the company is of São Paulo (the earlier generation: always).
SELECT CFOP_INT Cfop_Codigo,
       CAST(round(ALIQUOTA * 100) AS INTEGER) CargaTribLiquida,
       UF UF_Sigla,
       sum(VALOR_CONTABIL) ValorContabil, sum(BASE) BaseCalcIntegral, sum(ICMS) Imposto,
       sum(ISENTAS) IsentaNaoTributada, sum(OUTRAS) Outras, sum(BASE_ST) BaseCalcSubstTrib,
       sum(ICMS_ST) ImpostoRetidoSubstTrib
  FROM (SELECT CFOP_INT, UF, ALIQUOTA, sum(VALOR_CONTABIL) VALOR_CONTABIL, sum(BASE) BASE, sum(ICMS) ICMS,
               sum(ISENTAS) ISENTAS, sum(OUTRAS) OUTRAS, sum(BASE_ST) BASE_ST, sum(ICMS_ST) ICMS_ST
          FROM (SELECT S.CFOP_INT, trim(IFNULL(S.UF, '')) UF, IFNULL(S.ALIQUOTA_ICMS, 0) ALIQUOTA,
                       IFNULL(S.VALOR_CONTABIL, 0) VALOR_CONTABIL, IFNULL(S.BASE_CALCULO_ICMS, 0) BASE,
                       IFNULL(S.VALOR_ICMS, 0) ICMS, IFNULL(S.VALOR_ICMS_ISENTAS, 0) ISENTAS,
                       IFNULL(S.VALOR_ICMS_OUTRAS, 0) OUTRAS, IFNULL(S.BASE_CALCULO_ICMS_ST, 0) BASE_ST,
                       IFNULL(S.VALOR_ICMS_ST, 0) ICMS_ST, S.UF_EMPRESA
                  FROM GIA_SAIDA_RUN S
                 WHERE IFNULL(S.ISENTA_VALOR_CONTABIL, 0) <> 1
                UNION ALL
                SELECT N.CFOP_INT, trim(IFNULL(N.UF, '')), IFNULL(N.ALIQUOTA_ICMS, 0), IFNULL(N.VALOR_CONTABIL, 0),
                       IFNULL(N.BASE_CALCULO_ICMS, 0), IFNULL(N.VALOR_ICMS, 0), IFNULL(N.VALOR_ICMS_ISENTAS, 0),
                       IFNULL(N.VALOR_ICMS_OUTRAS, 0), IFNULL(N.BASE_CALCULO_ICMS_ST, 0), IFNULL(N.VALOR_ICMS_ST, 0),
                       N.UF_EMPRESA
                  FROM GIA_ENTRADA_RUN N)
         WHERE CFOP_INT NOT IN (1602, 5602)
           /*GIA0210(I)*/ AND NOT (CFOP_INT = 5927 AND IFNULL(UF_EMPRESA, ' ') <> 'SP') /*GIA0210(F)*/
           /*GIA_ANTERIOR(R) AND CFOP_INT <> 5927 GIA_ANTERIOR(R)*/
         GROUP BY CFOP_INT, UF, ALIQUOTA
        HAVING sum(VALOR_CONTABIL) + sum(BASE) + sum(ICMS) + sum(ISENTAS) + sum(OUTRAS) + sum(ICMS_ST) <> 0)
 GROUP BY CFOP_INT, ALIQUOTA, UF
 ORDER BY CFOP_INT, UF, ALIQUOTA
