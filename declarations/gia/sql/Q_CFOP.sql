-- CR10: outgoing and incoming documents per integer CFOP, rows whose amounts
-- add up to zero left out (Q_CFOP_LINHAS lists them, and the Null amounts
-- counted as 0 here, for the run's report). The later generation keeps only documents of a
-- known state, leaves out interstate ones of GIA state codes 09, 11 and 26
-- (incoming CT-e of 26 with a CFOP of 6 excepted) and keeps 5927 for a
-- company of São Paulo; the earlier takes every document of the company.
SELECT CFOP_INT CFOP,
       substr(CFOP_INT || '000000', 1, 6) CODIGO_NATUREZA_OPERACAO,
       sum(VALOR_CONTABIL) VALOR_CONTABIL, sum(BASE_CALCULO) BASE_CALCULO, sum(IMPOSTO) IMPOSTO,
       sum(ISENTA) ISENTA, sum(OUTRAS) OUTRAS, sum(IMP_RET_SUBSTITUTO_ST) IMP_RET_SUBSTITUTO_ST,
       sum(IMP_RET_SUBSTITUIDO) IMP_RET_SUBSTITUIDO, sum(OUTROS_IMPOSTOS) OUTROS_IMPOSTOS
  FROM (SELECT S.CFOP_INT, IFNULL(S.VALOR_CONTABIL, 0) VALOR_CONTABIL, IFNULL(S.BASE_CALCULO_ICMS, 0) BASE_CALCULO,
               IFNULL(S.VALOR_ICMS, 0) IMPOSTO, IFNULL(S.VALOR_ICMS_ISENTAS, 0) ISENTA,
               IFNULL(S.VALOR_ICMS_OUTRAS, 0) OUTRAS, IFNULL(S.VALOR_ICMS_ST, 0) IMP_RET_SUBSTITUTO_ST,
               0 IMP_RET_SUBSTITUIDO,
               /*GIA0210(I)*/ IFNULL(S.VLR_IPI_ITEM, 0) /*GIA0210(F)*/ /*GIA_ANTERIOR(R) 0 GIA_ANTERIOR(R)*/ OUTROS_IMPOSTOS
          FROM GIA_SAIDA_RUN S
         WHERE IFNULL(S.ISENTA_VALOR_CONTABIL, 0) <> 1
           AND S.CFOP_INT NOT IN (1602, 5602)
           /*GIA0210(I)*/
           AND NOT (S.CFOP_INT = 5927 AND IFNULL(S.UF_EMPRESA, ' ') <> 'SP')
           AND S.UF_ENCONTRADA IS NOT NULL
           AND NOT (((S.CFOP_INT > 2000 AND S.CFOP_INT < 3000) OR (S.CFOP_INT > 6000 AND S.CFOP_INT < 7000))
                    AND IFNULL(S.CODIGO_UF_GIA, 0) IN (9, 11, 26))
           /*GIA0210(F)*/
           /*GIA_ANTERIOR(R) AND S.CFOP_INT <> 5927 GIA_ANTERIOR(R)*/
           AND IFNULL(S.VALOR_CONTABIL, 0) + IFNULL(S.BASE_CALCULO_ICMS, 0) + IFNULL(S.VALOR_ICMS, 0)
               + IFNULL(S.VALOR_ICMS_ISENTAS, 0) + IFNULL(S.VALOR_ICMS_OUTRAS, 0) + IFNULL(S.VALOR_ICMS_ST, 0) <> 0
        UNION ALL
        SELECT N.CFOP_INT, IFNULL(N.VALOR_CONTABIL, 0), IFNULL(N.BASE_CALCULO_ICMS, 0), IFNULL(N.VALOR_ICMS, 0),
               IFNULL(N.VALOR_ICMS_ISENTAS, 0),
               /*GIA0210(I)*/ IFNULL(N.VALOR_ICMS_OUTRAS_GIA, 0) - IFNULL(N.VALOR_IPI_OUTRAS_GIA, 0) /*GIA0210(F)*/
               /*GIA_ANTERIOR(R) IFNULL(N.VALOR_ICMS_OUTRAS, 0) GIA_ANTERIOR(R)*/,
               IFNULL(N.VALOR_ICMS_ST, 0),
               /*GIA0210(I)*/ IFNULL(N.VALOR_ICMS_ST_SUBSTITUIDO, 0), IFNULL(N.VALOR_IPI_OUTRAS_GIA, 0) /*GIA0210(F)*/
               /*GIA_ANTERIOR(R) 0, 0 GIA_ANTERIOR(R)*/
          FROM GIA_ENTRADA_RUN N
         WHERE N.CFOP_INT NOT IN (1602, 5602)
           /*GIA0210(I)*/
           AND NOT (N.CFOP_INT = 5927 AND IFNULL(N.UF_EMPRESA, ' ') <> 'SP')
           AND N.UF_ENCONTRADA IS NOT NULL
           AND NOT (((N.CFOP_INT > 2000 AND N.CFOP_INT < 3000) OR (N.CFOP_INT > 6000 AND N.CFOP_INT < 7000))
                    AND IFNULL(N.CODIGO_UF_GIA, 0) IN (9, 11, 26)
                    AND NOT (N.CODIGO_UF_GIA = 26 AND upper(IFNULL(N.ESPECIE, '')) = 'CTE'
                             AND substr(trim(N.CFOP), 1, 1) = '6'))
           /*GIA0210(F)*/
           /*GIA_ANTERIOR(R) AND N.CFOP_INT <> 5927 GIA_ANTERIOR(R)*/
           AND IFNULL(N.VALOR_CONTABIL, 0) + IFNULL(N.BASE_CALCULO_ICMS, 0) + IFNULL(N.VALOR_ICMS, 0)
               + IFNULL(N.VALOR_ICMS_ISENTAS, 0) + IFNULL(N.VALOR_ICMS_OUTRAS, 0) <> 0)
 GROUP BY CFOP_INT
 ORDER BY substr(CFOP_INT || '000000', 1, 6)
