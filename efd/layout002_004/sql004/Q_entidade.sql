-- The entity's own registration (empty for "ISENTO"; dots, dashes and
-- slashes removed) and state.
SELECT CASE WHEN upper(trim(E.RG_INSCRICAO)) = 'ISENTO' THEN ''
            ELSE trim(replace(replace(replace(E.RG_INSCRICAO, '.', ''), '-', ''), '/', '')) END RG_INSCRICAO,
       E.UF UF
  FROM KORVA_VEN.ENTIDADE E
 WHERE E.ID_ENTIDADE = :ID_ENTIDADE
