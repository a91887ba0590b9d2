-- 0200 of "010": COD_GEN the NCM's chapter, whatever genre the material names.
/*REPLACE COD_GEN*/CASE WHEN C.NCM IS NOT NULL AND C.NCM <> '99999999' THEN substr(C.NCM, 1, 2) END/*END*/
