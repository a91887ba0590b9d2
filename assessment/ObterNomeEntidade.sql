-- The name of an entity (the accounting office of the parameters).
SELECT NOME FROM KORVA_VEN.ENTIDADE WHERE ID_ENTIDADE = :ID_ENTIDADE
