-- The accountant's e-mail for layout "007"; an address of blanks counts as none.
SELECT nullif(trim(E_MAIL), '') FROM KORVA_VEN.ENTIDADE WHERE ID_ENTIDADE = :ID_ENTIDADE
