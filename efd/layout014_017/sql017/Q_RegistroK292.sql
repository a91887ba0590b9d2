-- K292: the lines the joint order's consumption queries put aside (the
-- offal once per co-product), one per COD_ITEM (the register's key),
-- quantities summed, in the order they first came.
SELECT COD_ITEM, SUM(QTD) QTD
  FROM EFD_CONSUMO_K
 GROUP BY COD_ITEM
 ORDER BY MIN(ORDEM)
