-- MainTable (IPI): the IPI adjustment lines of one category of an assessment.
-- The company is the assessment's: lines typed before the first computation
-- (whose KORVA_FIS.APURACAO_IPI row holds no figures yet) are listed too.
-- :CODIGO_EMPRESA, :ID_APURACAO, :TIPO, :ESTORNO (:EXTRA_APURACAO is not used)
SELECT i.ID_HISTORICO_IPI                      AS "Código",
       h.DESCRICAO_FUNDAMENTACAO_LEGAL         AS "Fundamentação Legal",
       i.OBSERVACAO                            AS "Observação",
       i.VALOR                                 AS "Valor",
       i.ID_APURACAO_IPI_ITEM,
       i.ID_APURACAO_IPI,
       i.CODIGO_AJUSTE,
       0                                       AS AUTOMATICO
  FROM KORVA_FIS.APURACAO_IPI_ITEM i
  JOIN KORVA_FIS.HISTORICO_IPI h ON h.ID_HISTORICO_IPI = i.ID_HISTORICO_IPI
  JOIN KORVA_FIS.APURACAO_ICMS a ON a.ID_APURACAO_ICMS = i.ID_APURACAO_IPI
 WHERE h.TIPO = :TIPO
   AND COALESCE(h.ESTORNO, 0) = :ESTORNO
   AND a.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND i.ID_APURACAO_IPI = :ID_APURACAO
 ORDER BY i.ID_APURACAO_IPI_ITEM
