-- 0000 of "016": block K has no simplified form: BLOCO_K_COMPLETO 0 is the
-- complete block (type 1), any other value stock only (type 2).
/*REPLACE TIPO_LEIAUTE_K*/CASE IFNULL(A.BLOCO_K_COMPLETO, 0) WHEN 0 THEN '1' ELSE '2' END/*END*/
