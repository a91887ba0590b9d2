-- C400 of "006": the equipment of a note series with a document of the
-- series on the day of one of its Z reductions, whatever equipment the exit
-- note names; the serial number's first 20 characters.
/*REPLACE PDV_DA_NOTA*//*END*/
/*REPLACE SERIE_SEM_PDV*/   WHERE EXISTS/*END*/
/*REPLACE ECF_FAB*/substr(trim(P.NUMERO_SERIE), 1, 20)/*END*/
