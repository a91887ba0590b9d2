-- 0460 of "002": C190 names no observation, so only the exits whose ids
-- the consumer notes' C320 lines gave key 3.
/*REPLACE ENTRADAS*//*END*/
