-- The items the editor's grid takes: every material with its products; "M"
-- and the material code for a plain material (types M and S), else the
-- product's code; the material's name or the product's description and unit.
/*BEGIN ITENS*/SELECT CASE WHEN M.TIPO_MATERIAL IN ('M', 'S') OR P.CODIGO_PRODUTO IS NULL THEN 'M' || CAST(M.CODIGO_MATERIAL AS INTEGER)
            ELSE P.CODIGO_PRODUTO END "Código",
       CASE WHEN M.TIPO_MATERIAL IN ('M', 'S') OR P.CODIGO_PRODUTO IS NULL THEN M.NOME ELSE P.DESCRICAO END "Descrição",
       CASE WHEN M.TIPO_MATERIAL IN ('M', 'S') OR P.CODIGO_PRODUTO IS NULL THEN M.CODIGO_UNIDADE_MEDIDA
            ELSE IFNULL(P.CODIGO_UNIDADE_MEDIDA, M.CODIGO_UNIDADE_MEDIDA) END "Unidade Medida"
  FROM KORVA_MAT.MATERIAL M
  LEFT JOIN KORVA_VEN.PRODUTO P ON P.CODIGO_MATERIAL = M.CODIGO_MATERIAL/*END ITENS*/
