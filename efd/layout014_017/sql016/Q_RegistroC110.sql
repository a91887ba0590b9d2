-- C110 of "016": a document without observation has no C110, so no
-- referenced documents either.
/*REPLACE REFERENCIADAS*//*END*/
