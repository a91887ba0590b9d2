-- H005 of "008": DT_INV is the period's last day, whatever the base date of
-- the stock.
/*REPLACE DT_INV*/:DATA_FINAL/*END*/
