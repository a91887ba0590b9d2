-- The documents of C100 in "016": denied and voided numbers ('04', '05') of
-- the invoice views come too.
/*REPLACE SEM_NEGADAS*//*END*/
