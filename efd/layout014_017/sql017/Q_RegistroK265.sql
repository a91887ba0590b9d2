-- K265: the lines the reprocessing's consumption queries put aside, one per
-- COD_ITEM (the register's key), quantities summed, in the order they first came.
SELECT COD_ITEM, SUM(QTD) QTD_CONS, 0 QTD_RET
  FROM EFD_CONSUMO_K
 GROUP BY COD_ITEM
 ORDER BY MIN(ORDEM)
