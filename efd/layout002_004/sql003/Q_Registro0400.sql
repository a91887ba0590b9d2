-- 0400 of "003": the nature's name as stored.
/*REPLACE DESCR_NAT*/O.NOME/*END*/
