-- No register 1400 in "003": no values, and so no item or unit of its own
-- in 0190 and 0200.
/*REPLACE VALORES*/SELECT NULL, NULL, NULL, NULL, NULL WHERE 0/*END*/
