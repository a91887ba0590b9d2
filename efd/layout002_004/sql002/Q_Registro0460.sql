-- 0460 of "002": C190 names no observation, so only the notes whose ids
-- the lines C320 and D590 gave key 3.
/*REPLACE ENTRADAS*//*END*/
