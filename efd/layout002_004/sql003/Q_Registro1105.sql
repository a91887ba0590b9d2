-- 1105 of "003": every item's product, principal or not, as "P" + the
-- product's code (without a product row the item's code, "-" and its id),
-- the code 0200 declares.
/*REPLACE PRINCIPAL*//*END*/
/*REPLACE CODIGO*/'P' || COALESCE(trim(I.PRODUTO), I.PRODUTO_ITEM || '-' || CAST(I.ID_ITEM_NOTA AS INTEGER))/*END*/
