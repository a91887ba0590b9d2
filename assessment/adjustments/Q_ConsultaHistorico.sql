-- SQLConsulta: the codes the editor's search offers for a category of ICMS,
-- ST, DIFAL, FCP or FEEF, with the conditions of Q_Historico, except that the
-- extra-assessment category (section DEBITO_OU_DEDUCAO in place of TIPO) offers debits
-- and deductions ('D' and 'E'; the lookup then takes 'D' only). IPI:
-- Q_ConsultaHistoricoIPI.sql.
SELECT h.ID_HISTORICO_ICMS              AS "Código",
       h.DESCRICAO                      AS "Descrição",
       h.DESCRICAO_FUNDAMENTACAO_LEGAL  AS "Descrição Fundamentação Legal",
       h.CODIGO_SUBITEM                 AS "Código SubItem"
  FROM KORVA_FIS.HISTORICO_ICMS h
 WHERE COALESCE(h.EFD_GIA, 0) = 1
   AND COALESCE(h.ESTORNO, 0) = :ESTORNO
   /*TIPO(I)*/ AND h.TIPO = :TIPO /*TIPO(F)*/
   /*DEBITO_OU_DEDUCAO(R) AND h.TIPO IN ('D', 'E') DEBITO_OU_DEDUCAO(R)*/
   /*FEEF(R) AND h.TIPO IN (::TIPO, 'E') FEEF(R)*/
   /*EXTRA(R) AND COALESCE(h.EXTRA_APURACAO, 0) = ::EXTRA_APURACAO EXTRA(R)*/
 ORDER BY h.ID_HISTORICO_ICMS
