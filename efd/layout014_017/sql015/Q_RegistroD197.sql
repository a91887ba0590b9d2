-- D197 of "015": the adjustment code of a DIFAL entry is its category's, never the item's.
/*REPLACE AJUSTE*/C.CODIGO_AJUSTE_DIF_ALIQUOTA/*END*/
