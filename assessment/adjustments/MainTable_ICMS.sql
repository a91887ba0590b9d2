-- MainTable (ICMS and FEEF): the adjustment lines of one category of an
-- assessment. ICMS lists the lines entered in the category windows (ORIGEM
-- 'M' or empty) whose code is of the category, extra-assessment flag included;
-- FEEF (section FEEF) the lines of the fund windows ('F', and 'U' of any type).
-- :CODIGO_EMPRESA, :ID_APURACAO  the assessment and its company
-- :TIPO, :ESTORNO, :EXTRA_APURACAO  the category
SELECT i.ID_HISTORICO_ICMS                     AS "Código",
       h.DESCRICAO_FUNDAMENTACAO_LEGAL         AS "Fundamentação Legal",
       i.OBSERVACAO                            AS "Observação",
       i.VALOR                                 AS "Valor",
       i.ID_APURACAO_ICMS_ITEM,
       i.ID_APURACAO_ICMS,
       i.CODIGO_AJUSTE,
       i.ORIGEM,
       i.ID_APURACAO_ICMS_ITEM_PARCIAL,
       h.EFD_GIA,
       h.DIEF,
       COALESCE(i.AUTOMATICO, 0)               AS AUTOMATICO
  FROM KORVA_FIS.APURACAO_ICMS_ITEM i
  JOIN KORVA_FIS.HISTORICO_ICMS h ON h.ID_HISTORICO_ICMS = i.ID_HISTORICO_ICMS
  JOIN KORVA_FIS.APURACAO_ICMS a ON a.ID_APURACAO_ICMS = i.ID_APURACAO_ICMS
 WHERE COALESCE(h.ESTORNO, 0) = :ESTORNO
   /*ICMS(I)*/
   AND COALESCE(h.EXTRA_APURACAO, 0) = :EXTRA_APURACAO
   AND h.TIPO = :TIPO
   AND COALESCE(NULLIF(trim(i.ORIGEM), ''), 'M') NOT IN ('F', 'U')
   /*ICMS(F)*/
   /*FEEF(R)
   AND i.ORIGEM IN ('F', 'U')
   AND (h.TIPO = ::TIPO OR i.ORIGEM = 'U')
   FEEF(R)*/
   AND a.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND i.ID_APURACAO_ICMS = :ID_APURACAO
 ORDER BY i.ID_APURACAO_ICMS_ITEM
