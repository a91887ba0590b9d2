-- Item lines of "003": entries dated by their entry date, or their issue
-- date when that is later; exits' items "P" + the product's code (without a
-- product row the item's code, "-" and its id); entries' "M" + the item's
-- material code (the item's code without one), with or without a principal
-- product. No fiscal-printer items (C470): the layout stages no Z reduction;
-- no items of C510, D510 and D110, which name them by 003's own codes.
/*REPLACE DATA_ENTRADA*/IFNULL(max(date(N.DATA_SAIDA_ENTRADA), date(N.DATA_EMISSAO)), date(N.DATA_SAIDA_ENTRADA))/*END*/
/*REPLACE ITEM_SAIDA*/'P' || IFNULL(P.CODIGO_PRODUTO, I.CODIGO_PRODUTO || '-' || CAST(I.ID_ITEM_NOTA AS INTEGER))/*END*/
/*REPLACE ITEM_ENTRADA*/IFNULL('M' || CAST(MI.CODIGO_MATERIAL AS INTEGER), I.CODIGO_PRODUTO)/*END*/
/*REPLACE ENTRADA_PRINCIPAL*//*END*/
/*REPLACE ITENS_C470*//*END*/
/*REPLACE ITENS_DOCUMENTOS*//*END*/
