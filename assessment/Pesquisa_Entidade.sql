-- The lookup of "Escritório Contabilidade": the entities, chosen by ID.
SELECT /*PRG#2133*/ E.ID_ENTIDADE AS "ID Entidade", E.CODIGO_ENTIDADE AS "Código Entidade",
       E.NOME AS "Razão Social", E.NOME_FANTASIA AS "Nome Fantasia"
  FROM KORVA_VEN.ENTIDADE E
