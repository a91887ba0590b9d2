-- Q_Historico: one history code of a category, by id (the editor's lookup and
-- the check before a line is stored) of ICMS, ST, DIFAL, FCP and FEEF: the code
-- must be declared for the EFD and GIA (EFD_GIA 1) and, for ICMS (section
-- EXTRA), carry the category's extra-assessment flag; FEEF (section FEEF in
-- place of TIPO) also takes deductions. IPI: Q_HistoricoIPI.sql.
-- :ID_HISTORICO, :TIPO, :ESTORNO, :EXTRA_APURACAO
SELECT h.ID_HISTORICO_ICMS              AS ID_HISTORICO,
       h.DESCRICAO                      AS "Descrição",
       h.CODIGO_SUBITEM                 AS "Código SubItem",
       h.DESCRICAO_FUNDAMENTACAO_LEGAL  AS "Descrição Fundamentação Legal",
       h.EFD_GIA,
       h.DIEF
  FROM KORVA_FIS.HISTORICO_ICMS h
 WHERE h.ID_HISTORICO_ICMS = :ID_HISTORICO
   AND COALESCE(h.EFD_GIA, 0) = 1
   AND COALESCE(h.ESTORNO, 0) = :ESTORNO
   /*TIPO(I)*/ AND h.TIPO = :TIPO /*TIPO(F)*/
   /*FEEF(R) AND h.TIPO IN (::TIPO, 'E') FEEF(R)*/
   /*EXTRA(R) AND COALESCE(h.EXTRA_APURACAO, 0) = ::EXTRA_APURACAO EXTRA(R)*/
