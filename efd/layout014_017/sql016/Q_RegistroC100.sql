-- C100 of "016": VL_DOC is the document total, also of a desonerated one.
/*REPLACE VL_DOC*/IFNULL(C.VALOR_TOTAL, 0)/*END*/
/*REPLACE VL_DOC_DESONERADO*/0/*END*/
-- A voided number ('05') is written without its access key.
/*REPLACE CHAVE*/CASE WHEN IFNULL(C.COD_SIT, '00') <> '05' THEN C.CHAVE END/*END*/
