-- 1400 of "009": producer entries of every producer but those of type "A";
-- so 0200 lists their items too.
/*REPLACE TIPOS_FORA*/'A'/*END*/
