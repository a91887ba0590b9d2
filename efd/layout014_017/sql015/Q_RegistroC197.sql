-- C197 of "015": the DIFAL adjustment code of an entry is its category's, never the item's.
/*REPLACE ITEM_AJUSTE*/NULL, /*END*/
