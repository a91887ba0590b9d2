-- 0000 of "006": IND_ATIV "0" (industrial or equivalent) on every run.
/*REPLACE IND_ATIV*/'0'/*END*/
