-- C114 of "006": the serial number's first 20 characters.
/*REPLACE ECF_FAB*/substr(trim(P.NUMERO_SERIE), 1, 20)/*END*/
