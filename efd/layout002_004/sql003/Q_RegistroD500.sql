-- D500 of "003": the series' first three characters as stored.
/*REPLACE SERIE*/substr(F.SERIE, 1, 3)/*END*/
