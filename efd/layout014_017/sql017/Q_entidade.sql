-- The entity's own registration (KORVA.LIMPA_INSCRICAO: dots, dashes and
-- slashes removed; a blank for "ISENTO" or none) and state.
SELECT KORVA.LIMPA_INSCRICAO(E.RG_INSCRICAO) RG_INSCRICAO,
       E.UF UF
  FROM KORVA_VEN.ENTIDADE E
 WHERE E.ID_ENTIDADE = :ID_ENTIDADE
