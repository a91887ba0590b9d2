-- C100 of "016": VL_DOC is the document total, also of a desonerated one.
/*REPLACE VL_DOC*/IFNULL(C.VALOR_TOTAL, 0)/*END*/
