-- 0015 of "008": the substitute's registration as stored, its dots kept.
/*REPLACE IE_ST*/trim(P.IE)/*END*/
