-- K235: the lines the order's consumption queries put aside, one per
-- DT_SAIDA, COD_ITEM and COD_INS_SUBST (the register's key), quantities
-- summed, in the order they first came.
SELECT DATA DT_SAIDA, COD_ITEM, SUM(QTD) QTD, COD_INS_SUBST
  FROM EFD_CONSUMO_K
 GROUP BY DATA, COD_ITEM, COD_INS_SUBST
 ORDER BY MIN(ORDEM)
