-- 1105 of "003": every item's product, principal or not, as "P" + the
-- product's code; an item without a product row under "M" + its material,
-- else "P" + its code, "-" and its id: the code 0200 declares.
/*REPLACE PRINCIPAL*//*END*/
/*REPLACE CODIGO*/COALESCE('P' || trim(I.PRODUTO), 'M' || I.MATERIAL,
                           'P' || IFNULL(I.PRODUTO_ITEM, '') || '-' || CAST(I.ID_ITEM_NOTA AS INTEGER))/*END*/
