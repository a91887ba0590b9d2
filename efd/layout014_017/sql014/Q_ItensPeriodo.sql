-- Items of "014": also those of the regular transport exits with FUNDERSUL,
-- whose item lines are not written but whose D197 names the item.
/*REPLACE ITEM_SAIDA*/(S.GERAREGISTROITEM = 1
        OR (S.REGISTRO_EFD = 'D100' AND S.VALOR_FUNDERSUL > 0 AND IFNULL(S.COD_SIT, '00') NOT IN ('02', '03', '04', '05')))/*END*/
