-- E510: the IPI of the company group's C100 documents of the period with an
-- IPI value and rate, not cancelled electronically (SITUACAO_NFE 'C', 'G'):
-- entries by the later of entry and emission date, exits by emission date.
-- Per CFOP (4 digits) and CST_IPI (2 digits), each side sums its items'
-- accounting values (rounded to cents), IPI bases and IPI values (truncated
-- to cents); the line adds both sides. VL_CONT_IPI is the sum of the items'
-- VALOR_CONTABIL, so documents of equal totals count each.
WITH ITENS AS (
  SELECT 'E' LADO, N.CFOP, N.CST_IPI, N.VALOR_CONTABIL, N.BASE_CALCULO_IPI, N.VLR_IPI_ITEM
    FROM KORVA_FIS.V_NOTA_ENTRADA_ICMS N
   WHERE N.CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM EFD_EMPRESA_RUN)
     AND substr(max(IFNULL(N.DATA_SAIDA_ENTRADA, N.DATA_EMISSAO), IFNULL(N.DATA_EMISSAO, N.DATA_SAIDA_ENTRADA)), 1, 10)
         BETWEEN :DATA_INICIAL AND :DATA_FINAL
     AND N.REGISTRO_EFD = 'C100'
     AND N.VLR_IPI_ITEM > 0
     AND N.ALIQUOTA_IPI > 0
     AND IFNULL(N.SITUACAO_NFE, ' ') NOT IN ('C', 'G')
  UNION ALL
  SELECT 'S', S.CFOP, S.CST_IPI, S.VALOR_CONTABIL, S.BASE_CALCULO_IPI, S.VLR_IPI_ITEM
    FROM KORVA_FIS.V_NOTA_SAIDA_ICMS S
   WHERE S.CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM EFD_EMPRESA_RUN)
     AND S.DATA_EMISSAO >= :DATA_INICIAL AND S.DATA_EMISSAO < date(:DATA_FINAL, '+1 day')
     AND S.REGISTRO_EFD = 'C100'
     AND S.VLR_IPI_ITEM > 0
     AND S.ALIQUOTA_IPI > 0
     AND IFNULL(S.SITUACAO_NFE, ' ') NOT IN ('C', 'G')
),
LADOS AS (
  SELECT substr('0000' || IFNULL(KORVA.SO_NUMERO(CFOP), ''), -4) CFOP,
         substr('00' || IFNULL(KORVA.SO_NUMERO(CST_IPI), ''), -2) CST_IPI,
         KORVA.ARREDONDA(IFNULL(SUM(VALOR_CONTABIL), 0), 2) VL_CONT,
         TRUNC(IFNULL(SUM(BASE_CALCULO_IPI), 0), 2) VL_BC,
         TRUNC(IFNULL(SUM(VLR_IPI_ITEM), 0), 2) VL_IPI
    FROM ITENS
   GROUP BY LADO, substr('0000' || IFNULL(KORVA.SO_NUMERO(CFOP), ''), -4),
            substr('00' || IFNULL(KORVA.SO_NUMERO(CST_IPI), ''), -2)
)
SELECT CFOP CFOP,
       CST_IPI CST_IPI,
       SUM(VL_CONT) VL_CONT_IPI,
       SUM(VL_BC) VL_BC_IPI,
       SUM(VL_IPI) VL_IPI
  FROM LADOS
 GROUP BY CFOP, CST_IPI
 ORDER BY CFOP, CST_IPI
