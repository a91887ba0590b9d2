-- 23: exits of the month by CFOP (one line per CFOP for the whole CNPJ),
-- by emission; CFOPs 1602 and 5602 are left out. Amounts summed with Nulls
-- as 0; NULOS_DOCUMENTOS names each document whose accounting value, base or
-- ICMS was Null (exempt and other amounts are empty where none apply).
WITH ITENS AS (
  SELECT CAST(substr(KORVA.SO_NUMERO(N.CFOP), 1, 4) AS INTEGER) CFOP,
         'nota de saída ' || IFNULL(N.NUMERO, '') DOC,
         N.VALOR_CONTABIL VC, N.BASE_CALCULO_ICMS BASE, N.VALOR_ICMS ICMS,
         IFNULL(N.VALOR_ICMS_ISENTAS, 0) ISENTAS, IFNULL(N.VALOR_ICMS_OUTRAS, 0) OUTRAS
    FROM KORVA_FIS.V_NOTA_SAIDA_ICMS N
   WHERE N.CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM DECL_EMPRESA_RUN)
     AND IFNULL(N.SITUACAO_NFE, '') NOT IN ('C', 'G')
     AND IFNULL(N.ISENTA_VALOR_CONTABIL, 0) <> 1
     AND TRIM(IFNULL(N.CFOP, '')) <> ''
     AND substr(KORVA.SO_NUMERO(N.CFOP), 1, 4) NOT IN ('1602', '5602')
     AND substr(N.DATA_EMISSAO, 1, 10) BETWEEN :INICIO_MES AND :ULTIMO_DIA
)
SELECT CFOP,
       SUM(IFNULL(VC, 0)) VALOR_CONTABIL,
       SUM(IFNULL(BASE, 0)) BASE_CALCULO,
       SUM(IFNULL(ICMS, 0)) IMPOSTO_DEBITADO,
       SUM(ISENTAS) ISENTAS,
       SUM(OUTRAS) OUTRAS,
       group_concat(CASE WHEN VC IS NULL THEN 'VALOR_CONTABIL' || char(9) || DOC || char(10) ELSE '' END
                    || CASE WHEN BASE IS NULL THEN 'BASE_CALCULO' || char(9) || DOC || char(10) ELSE '' END
                    || CASE WHEN ICMS IS NULL THEN 'IMPOSTO_DEBITADO' || char(9) || DOC || char(10) ELSE '' END,
                    '') NULOS_DOCUMENTOS
  FROM ITENS
 GROUP BY CFOP
 ORDER BY CFOP
