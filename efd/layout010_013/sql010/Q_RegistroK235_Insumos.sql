-- K235 (inputs) of "010": COD_INS_SUBST the item of the largest material
-- (its own, else its product's) among the items of the produced product's
-- technical sheet that list the requisitioned material as a substitute,
-- coded as block 0 codes it (a product's material its product code, any
-- other "M" + code); CODIGO_MATERIAL_SUBST names a plain material for
-- block 0. None for a period from 2022 on (the field is no longer filled).
/*REPLACE SUBSTITUTO*/
  LEFT JOIN (SELECT FS.CODIGO_MATERIAL,
                    CAST(MAX(IFNULL(FI.CODIGO_MATERIAL, PF.CODIGO_MATERIAL)) AS INTEGER) MATERIAL
               FROM KORVA_PCP.FICHA_TECNICA F
               JOIN KORVA_PCP.FICHA_TECNICA_ITEM FI ON FI.ID_FICHA_TECNICA = F.ID_FICHA_TECNICA
               JOIN KORVA_PCP.FICHA_TECNICA_ITEM_SUB FS ON FS.ID_FICHA_TECNICA_ITEM = FI.ID_FICHA_TECNICA_ITEM
               LEFT JOIN KORVA_VEN.PRODUTO PF ON PF.CODIGO_PRODUTO = FI.CODIGO_PRODUTO
              WHERE F.CODIGO_PRODUTO = :CODIGO_PRODUTO
              GROUP BY FS.CODIGO_MATERIAL) S ON S.CODIGO_MATERIAL = IR.CODIGO_MATERIAL
  LEFT JOIN KORVA_MAT.MATERIAL MS ON MS.CODIGO_MATERIAL = S.MATERIAL/*END*/
/*REPLACE COD_INS_SUBST*/CASE WHEN substr(:DATA_INICIAL, 1, 10) >= '2022-01-01' THEN NULL
            WHEN MS.TIPO_MATERIAL = 'P'
             AND EXISTS (SELECT 1 FROM KORVA_VEN.PRODUTO P WHERE P.CODIGO_MATERIAL = S.MATERIAL) THEN NULL
            ELSE S.MATERIAL END CODIGO_MATERIAL_SUBST,
       CASE WHEN substr(:DATA_INICIAL, 1, 10) < '2022-01-01' THEN
       IFNULL((SELECT MIN(P.CODIGO_PRODUTO) FROM KORVA_VEN.PRODUTO P
                WHERE P.CODIGO_MATERIAL = S.MATERIAL AND MS.TIPO_MATERIAL = 'P'), 'M' || S.MATERIAL) END/*END*/
