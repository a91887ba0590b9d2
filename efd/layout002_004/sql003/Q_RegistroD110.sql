-- D110 of "003": an exit's item "P" + its product's code (without a product
-- row the stored code, "-" and the item's id), an entry's "M" + its material.
/*REPLACE CODIGO*/CASE WHEN N.TIPO_DOCUMENTO = 1
              THEN 'P' || IFNULL(P.CODIGO_PRODUTO, IFNULL(I.CODIGO_PRODUTO, '') || '-' || I.ID_ITEM_NOTA)
              ELSE 'M' || MI.CODIGO_MATERIAL END/*END*/
