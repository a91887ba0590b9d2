-- D500 of "011": one line per bill, without the items' account.
/*REPLACE CONTA_ITEM*/NULL/*END*/
