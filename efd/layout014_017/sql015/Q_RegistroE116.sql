-- E116 of "015": the fund and DIFAL obligations under fixed codes, not the
-- company's book parameters: COD_OR "090"; COD_REC "9800" (FEEF), "910"
-- (FUNDERSUL) and "11410" (DIFAL of entries).
/*REPLACE OR_FEEF*/'090'/*END*/
/*REPLACE REC_FEEF*/'9800'/*END*/
/*REPLACE OR_FUNDERSUL*/'090'/*END*/
/*REPLACE REC_FUNDERSUL*/'910'/*END*/
/*REPLACE OR_DIFAL*/'090'/*END*/
/*REPLACE REC_DIFAL*/'11410'/*END*/
-- The DIFAL of entries by the category's adjustment code alone, as C197 and D197 write it.
/*REPLACE ITEM_AJUSTE*/NULL, /*END*/
