-- 1601 of "016": the card receipts of every company of the group (no
-- GERAR_REGISTRO_1601 flag), no bank receipts.
/*REPLACE MARCA_1601*//*END*/
/*REPLACE BANCOS*//*END*/
/*REPLACE LINHAS_BANCOS*//*END*/
