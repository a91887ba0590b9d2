-- DIME's exits of the month (T_SaidasDIME) that name a CFOP, the returns of
-- stock held by others (1602, 5602) left out: those of 23 and of 24's
-- exits.
/*INCLUI T_SaidasDIME*/
     AND TRIM(IFNULL(N.CFOP, '')) <> ''
     AND substr(KORVA.SO_NUMERO(N.CFOP), 1, 4) NOT IN ('1602', '5602')
