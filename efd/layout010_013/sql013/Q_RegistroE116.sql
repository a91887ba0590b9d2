-- E116 of "013": the ICMS to pay, the FEEF and the FUNDERSUL, their lines
-- whatever the history's EFD_GIA; no DIFAL of entries.
/*REPLACE EFD_GIA*//*END*/
/*REPLACE FILTRO_DIFAL*/0 = 1/*END*/
