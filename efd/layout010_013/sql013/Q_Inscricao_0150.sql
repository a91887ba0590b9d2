-- 0150 of "013": a participant that is no legal entity has its IE blank, a
-- cattle producer too (no registration of the rural property).
/*REPLACE PRODUTOR*/NULL/*END*/
