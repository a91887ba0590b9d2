-- Q_DiferencialAliquota: the use-and-consumption rate difference (DIFAL) of the
-- entries of the assessment's own company whose adjustment code (the item's,
-- else its entry category's) has "7" and "0" as third and fourth character,
-- when the company writes C197 lines; grouped by the DIFAL payment codes of
-- its book parameters. A row means those codes are needed.
-- :ID_APURACAO_ICMS  the assessment
SELECT pl.CODIGO_RECEITA_DIFAL,
       pl.ID_TABELA_OBRIGACAO_DIFAL,
       SUM(CAST(ROUND(COALESCE(n.VALOR_ICMS_DIFERENCIAL, 0) * 100, 6) AS INTEGER) / 100.0) AS VALOR
  FROM KORVA_FIS.APURACAO_ICMS a
  JOIN KORVA_FIS.EMPRESA e ON e.CODIGO_EMPRESA = a.CODIGO_EMPRESA AND e.GERAR_REGISTRO_C197 = 1
  JOIN KORVA_FIS.V_NOTA_ENTRADA_ICMS n ON n.CODIGO_EMPRESA = a.CODIGO_EMPRESA
  LEFT JOIN KORVA_MAT.CATEGORIA_NOTA_ENTRADA c ON c.SEQUENCIAL_CATEGORIA_ENTRADA = n.CATEGORIA
  LEFT JOIN KORVA_FIS.PARAMETRO_LIVROS pl ON pl.CODIGO_EMPRESA = a.CODIGO_EMPRESA
 WHERE a.ID_APURACAO_ICMS = :ID_APURACAO_ICMS
   AND n.DATA_SAIDA_ENTRADA >= a.DATA_INICIAL AND n.DATA_SAIDA_ENTRADA < date(a.DATA_FINAL, '+1 day')
   AND COALESCE(n.COD_SIT, '00') NOT IN ('02', '03', '04', '05')
   AND n.DIFERENCIAL_ALIQUOTA_ICMS > 0
   AND substr(trim(COALESCE(NULLIF(trim(n.COD_AJUSTE_DIFAL), ''), c.CODIGO_AJUSTE_DIF_ALIQUOTA)), 3, 2) = '70'
 GROUP BY pl.CODIGO_RECEITA_DIFAL, pl.ID_TABELA_OBRIGACAO_DIFAL
