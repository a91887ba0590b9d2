-- CR10: the document rows of GIA_CFOP_RUN (Q_CFOP_LINHAS) per integer CFOP,
-- rows whose amounts add up to zero left out, Nulls counted as 0. The later
-- generation keeps only documents of a known state.
SELECT CFOP,
       substr(CFOP || '000000', 1, 6) CODIGO_NATUREZA_OPERACAO,
       IFNULL(sum(VALOR_CONTABIL), 0) VALOR_CONTABIL, IFNULL(sum(BASE_CALCULO), 0) BASE_CALCULO,
       IFNULL(sum(IMPOSTO), 0) IMPOSTO, IFNULL(sum(ISENTA), 0) ISENTA, IFNULL(sum(OUTRAS), 0) OUTRAS,
       IFNULL(sum(IMP_RET_SUBSTITUTO_ST), 0) IMP_RET_SUBSTITUTO_ST,
       IFNULL(sum(IMP_RET_SUBSTITUIDO), 0) IMP_RET_SUBSTITUIDO, IFNULL(sum(OUTROS_IMPOSTOS), 0) OUTROS_IMPOSTOS
  FROM GIA_CFOP_RUN
 WHERE SOMA_ZERO = 0
   /*GIA0210(I)*/ AND ESTADO_CONHECIDO = 1 /*GIA0210(F)*/
 GROUP BY CFOP
 ORDER BY substr(CFOP || '000000', 1, 6)
