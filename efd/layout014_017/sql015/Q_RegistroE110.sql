-- E110 of "015": the DIFAL of entries counts by the category's adjustment code
-- alone, as C197 and D197 write it.
/*REPLACE ITEM_AJUSTE*/NULL, /*END*/
