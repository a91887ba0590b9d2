-- 0220 of "015": only the units with a registered conversion factor (no
-- barcode: table 015 has no COD_BARRA).
/*REPLACE FATOR*/ AND COM_FATOR = 1/*END*/
