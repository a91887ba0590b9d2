-- D510 of "003": an item of any product, principal or not (C510's rules of
-- "003" otherwise).
/*REPLACE REGISTRO*/C.EFD_REGISTROD510 = 1 AND IFNULL(N.SITUACAO, '') <> 'C'/*END*/
