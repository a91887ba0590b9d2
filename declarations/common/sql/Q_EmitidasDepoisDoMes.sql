-- Entry documents of the month (by their entry date, as the assessment)
-- whose issue date falls after the month's end: declared in the month and
-- recorded, one row per document.
SELECT 'nota de entrada ' || IFNULL(N.NUMERO, '') DOCUMENTO, max(substr(N.DATA_EMISSAO, 1, 10)) DATA_EMISSAO
  FROM KORVA_FIS.V_NOTA_ENTRADA_ICMS N
 WHERE N.CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM DECL_EMPRESA_RUN)
   AND substr(N.DATA_SAIDA_ENTRADA, 1, 10) BETWEEN :INICIO_MES AND :ULTIMO_DIA
   AND substr(N.DATA_EMISSAO, 1, 10) > :ULTIMO_DIA
   AND IFNULL(N.SITUACAO_NFE, '') NOT IN ('C', 'G')
 GROUP BY N.CODIGO_EMPRESA, N.SEQUENCIAL_NOTA, N.NUMERO
 ORDER BY 2, 1
