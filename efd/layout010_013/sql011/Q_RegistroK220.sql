-- K220 of "011": one quantity, the origin item's.
/*REPLACE QUANTIDADES*/SUM(I.QTD) QTD,/*END*/
