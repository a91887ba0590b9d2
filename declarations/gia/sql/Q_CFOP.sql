-- CR10: the document rows of GIA_CFOP_RUN (Q_CFOP_LINHAS) per integer CFOP,
-- rows whose amounts add up to zero left out, Nulls counted as 0. The later
-- generation keeps only documents of a known state.
-- Read from GIA_CR10, its groups summed from Q_CFOPLinhas.
SELECT CFOP,
       substr(CFOP || '000000', 1, 6) CODIGO_NATUREZA_OPERACAO,
       IFNULL(VALOR_CONTABIL, 0) VALOR_CONTABIL, IFNULL(BASE_CALCULO, 0) BASE_CALCULO,
       IFNULL(IMPOSTO, 0) IMPOSTO, IFNULL(ISENTA, 0) ISENTA, IFNULL(OUTRAS, 0) OUTRAS,
       IFNULL(IMP_RET_SUBSTITUTO_ST, 0) IMP_RET_SUBSTITUTO_ST,
       IFNULL(IMP_RET_SUBSTITUIDO, 0) IMP_RET_SUBSTITUIDO, IFNULL(OUTROS_IMPOSTOS, 0) OUTROS_IMPOSTOS
  FROM GIA_CR10
 ORDER BY substr(CFOP || '000000', 1, 6)
