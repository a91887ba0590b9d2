-- 0150 of "014": an entry's CNPJ or CPF decided as an exit's, by the entity's
-- type and the document's number.
/*REPLACE CNPJ_ENTRADA*//*END*/
/*REPLACE CPF_ENTRADA*//*END*/
/*REPLACE SAIDA_CNPJ*/R.ORIGEM_NOTA IN ('E', 'S')/*END*/
/*REPLACE SAIDA_CPF*/R.ORIGEM_NOTA IN ('E', 'S')/*END*/
