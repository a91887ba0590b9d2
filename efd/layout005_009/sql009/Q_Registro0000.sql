-- 0000 of "009": the assessment has no block-K form of its own: block K, when
-- gera_bloco_k asks for it, is the complete block, its documents those of the
-- production orders.
/*REPLACE TIPO_DOC_K*/0/*END*/
/*REPLACE COMPLETO_K*/0/*END*/
/*REPLACE TIPO_LEIAUTE_K*/'1'/*END*/
