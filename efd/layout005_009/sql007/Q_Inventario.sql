-- Inventory of "007": inactive materials included; a computed item value
-- (quantity x unit value) truncated to cents.
/*REPLACE SITUACAO*//*END*/
/*REPLACE VL_ITEM_CALCULADO*/TRUNC(G.QTD * G.VL_UNIT, 2)/*END*/
