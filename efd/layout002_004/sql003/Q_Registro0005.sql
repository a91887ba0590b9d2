-- 0005 of "003": the trade name and the address as stored.
/*REPLACE FANTASIA*/E.FANTASIA/*END*/
/*REPLACE ENDERECO*/E.ENDERECO/*END*/
