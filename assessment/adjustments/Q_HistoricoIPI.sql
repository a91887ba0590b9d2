-- Q_Historico of IPI: the codes of KORVA_FIS.HISTORICO_IPI of a category.
SELECT h.ID_HISTORICO_IPI               AS ID_HISTORICO,
       h.DESCRICAO                      AS "Descrição",
       h.CODIGO_SUBITEM                 AS "Código SubItem",
       h.DESCRICAO_FUNDAMENTACAO_LEGAL  AS "Descrição Fundamentação Legal"
  FROM KORVA_FIS.HISTORICO_IPI h
 WHERE h.ID_HISTORICO_IPI = :ID_HISTORICO
   AND h.TIPO = :TIPO
   AND COALESCE(h.ESTORNO, 0) = :ESTORNO
