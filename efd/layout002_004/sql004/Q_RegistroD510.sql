-- D510: the items of the bound note when it is an exit, not cancelled,
-- whose category goes to D510 (an entry has none), numbered in order, as
-- C510's (Q_RegistroC510) with its own regions; an item of a product that
-- is not its material's principal one is left out.
/*BASE Q_RegistroC510*/
/*REPLACE REGISTRO*/C.EFD_REGISTROD510 = 1 AND IFNULL(N.SITUACAO, '') <> 'C'
     AND (P.CODIGO_PRODUTO IS NULL OR IFNULL(P.PRINCIPAL, 1) = 1)/*END*/
/*REPLACE REG*/'D510'/*END*/
