-- E111 of "013": every line whose origin is not 'U' (the FEEF lines of any
-- state too: there is no E115), whatever its history's EFD_GIA.
/*REPLACE EFD_GIA*//*END*/
/*REPLACE REGRAS*/
           WHEN L.ORIGEM <> 'U' THEN 1
/*END*/
