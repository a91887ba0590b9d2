-- The lookup of the presumed-credit history: every ICMS history.
SELECT H.ID_HISTORICO_ICMS AS "Código Histórico", H.DESCRICAO AS "Descrição",
       H.CODIGO_SUBITEM AS "Código SubItem",
       CASE H.TIPO WHEN 'E' THEN 'Dedução' WHEN 'D' THEN 'Débito' ELSE 'Crédito' END AS "Tipo",
       CASE WHEN COALESCE(H.ESTORNO, 0) = 1 THEN 'Sim' ELSE 'Não' END AS "Estorno",
       H.DESCRICAO_FUNDAMENTACAO_LEGAL AS "Fundamentação Legal"
  FROM KORVA_FIS.HISTORICO_ICMS H
 ORDER BY H.DESCRICAO
