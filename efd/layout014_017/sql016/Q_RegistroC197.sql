-- C197 of "016": one presumed-credit line per item row, entries and exits
-- (never merged, also when two rows have the same values).
/*REPLACE PRESUMIDO_ENTRADA*/N.ID_ITEM_NOTA/*END*/
/*REPLACE PRESUMIDO_SAIDA*/S.ID_ITEM_NOTA/*END*/
