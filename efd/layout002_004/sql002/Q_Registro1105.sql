-- 1105 of "002": COD_ITEM as 0200 declares the exits' items, "P" + the
-- product's code (the item's code, "-" and its id without a product row).
/*REPLACE COD_ITEM*/CASE WHEN I.PRODUTO IS NOT NULL THEN 'P' || trim(I.PRODUTO)
            ELSE I.PRODUTO_ITEM || '-' || CAST(I.ID_ITEM_NOTA AS INTEGER) END/*END*/
