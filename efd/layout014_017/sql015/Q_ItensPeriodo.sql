-- Item rows of "015": C197's DIFAL code of an entry is its category's, never the item's.
/*REPLACE ITEM_AJUSTE*/NULL, /*END*/
