-- The items the editor's grid of "003" takes: every product as "P" + its
-- code with its description, every material as "M" + its code with its name.
/*REPLACE ITENS*/SELECT 'P' || P.CODIGO_PRODUTO "Código", P.DESCRICAO "Descrição"
  FROM KORVA_VEN.PRODUTO P
UNION ALL
SELECT 'M' || CAST(M.CODIGO_MATERIAL AS INTEGER), M.NOME
  FROM KORVA_MAT.MATERIAL M/*END*/
