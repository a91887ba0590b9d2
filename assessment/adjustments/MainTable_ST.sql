-- MainTable (ICMS ST): the lines of one category of one state's ST row; the
-- company is that of the assessment the ST row belongs to.
-- :CODIGO_EMPRESA, :ID_APURACAO (the ID_APURACAO_ICMS_ST), :TIPO, :ESTORNO
SELECT i.ID_HISTORICO_ICMS                     AS "Código",
       h.DESCRICAO_FUNDAMENTACAO_LEGAL         AS "Fundamentação Legal",
       i.OBSERVACAO                            AS "Observação",
       i.VALOR                                 AS "Valor",
       i.ID_APURACAO_ICMS_ST_ITEM,
       i.ID_APURACAO_ICMS_ST,
       s.ID_APURACAO_ICMS,
       i.CODIGO_AJUSTE,
       0                                       AS AUTOMATICO
  FROM KORVA_FIS.APURACAO_ICMS_ST_ITEM i
  JOIN KORVA_FIS.HISTORICO_ICMS h ON h.ID_HISTORICO_ICMS = i.ID_HISTORICO_ICMS
  JOIN KORVA_FIS.APURACAO_ICMS_ST s ON s.ID_APURACAO_ICMS_ST = i.ID_APURACAO_ICMS_ST
  JOIN KORVA_FIS.APURACAO_ICMS a ON a.ID_APURACAO_ICMS = s.ID_APURACAO_ICMS
 WHERE h.TIPO = :TIPO
   AND COALESCE(h.ESTORNO, 0) = :ESTORNO
   AND a.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND i.ID_APURACAO_ICMS_ST = :ID_APURACAO
 ORDER BY i.ID_APURACAO_ICMS_ST_ITEM
