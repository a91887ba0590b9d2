-- Q_ConsultaHistorico of IPI: the codes of KORVA_FIS.HISTORICO_IPI of a category.
SELECT h.ID_HISTORICO_IPI               AS "Código",
       h.DESCRICAO                      AS "Descrição",
       h.DESCRICAO_FUNDAMENTACAO_LEGAL  AS "Descrição Fundamentação Legal",
       h.CODIGO_SUBITEM                 AS "Código SubItem"
  FROM KORVA_FIS.HISTORICO_IPI h
 WHERE h.TIPO = :TIPO
   AND COALESCE(h.ESTORNO, 0) = :ESTORNO
 ORDER BY h.ID_HISTORICO_IPI
