-- C510 of "003" (and D510, over it): only items with a material of their
-- own, each "P" + its product's code (without a product row the stored code,
-- "-" and the item's id), its class that material's.
/*REPLACE CLASSE*/(SELECT K.CODIGO FROM KORVA_FIS.CLASSIFICACAO_ITEM_NFE K
                  WHERE K.ID_CLASSIFICACAO_ITEM_NFE = MI.ID_CLASSIFICACAO_ITEM_NFE)/*END*/
/*REPLACE MATERIAL*/ AND MI.CODIGO_MATERIAL IS NOT NULL/*END*/
/*REPLACE CODIGO*/'P' || IFNULL(I.PRODUTO, IFNULL(I.CODIGO_PRODUTO, '') || '-' || I.ID_ITEM_NOTA)/*END*/
