-- The inventory lines that H010 leaves out (its quantity summed to zero or
-- less) while they carry a quantity or a value: each is named in the run's
-- report, never dropped without a word. Grouped as H010 groups them.
SELECT I.COD_ITEM COD_ITEM,
       round(SUM(I.QTD), 3) QTD,
       round(SUM(I.VL_ITEM), 2) VL_ITEM
  FROM EFD_INVENTARIO I
 GROUP BY I.COD_ITEM, I.IND_PROP, CASE WHEN I.IND_PROP <> 0 THEN CAST(I.COD_PART AS INTEGER) END
HAVING SUM(I.QTD) <= 0
   AND (round(SUM(I.QTD), 3) <> 0 OR round(SUM(I.VL_ITEM), 2) <> 0)
 ORDER BY I.COD_ITEM
