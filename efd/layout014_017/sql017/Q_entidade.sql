-- The entity's own registration (dots, dashes and slashes removed; a blank
-- for "ISENTO" or none) and state.
SELECT CASE WHEN E.RG_INSCRICAO IS NULL OR upper(trim(E.RG_INSCRICAO)) = 'ISENTO' THEN ' '
            ELSE replace(replace(replace(trim(E.RG_INSCRICAO), '.', ''), '-', ''), '/', '') END RG_INSCRICAO,
       E.UF UF
  FROM KORVA_VEN.ENTIDADE E
 WHERE E.ID_ENTIDADE = :ID_ENTIDADE
