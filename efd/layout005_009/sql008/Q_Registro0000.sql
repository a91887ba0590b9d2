-- 0000 of "008": the layout has no block K, so the assessment's switch for it
-- is not read.
/*REPLACE GERA_BLOCO_K*/0/*END*/
