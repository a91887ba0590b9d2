-- C470 of "006": the item's total rounded to cents, not its accounting value.
/*REPLACE VL_ITEM*/KORVA.ARREDONDA(IFNULL(S.TOTAL_ITEM, 0), 2)/*END*/
