-- 0200 of "014": CEST as stored from its start date on, "9999999" included.
/*REPLACE CEST_GENERICO*//*END*/
