-- C800 of "010": a coupon's date and values left out by its COD_SIT alone
-- (not by a cancelled SITUACAO_NFE), its PIS and COFINS ST with them.
/*REPLACE CANCELADO*//*END*/
/*REPLACE ST_CANCELADO*/C.SEM_VALORES = 0/*END*/
