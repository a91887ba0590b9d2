-- K220 of "015": the composed items of entry notes dated and selected by the
-- note's issue date.
/*REPLACE DATA_NOTA*/N.DATA_EMISSAO/*END*/
