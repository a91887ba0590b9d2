-- The editor's grid: the stored inventory of :EMPRESA, the period and the
-- base date; VL_ITEM when empty the product of QTD and VL_UNIT rounded to cents.
SELECT I.ID_INVENTARIO_EFD, I.EMPRESA, I.DATA_INICIAL, I.DATA_FINAL, I.DATA_BASE, I.COD_ITEM, I.DESCRICAO, I.UNID,
       I.QTD, I.VL_UNIT, IFNULL(I.VL_ITEM, round(I.QTD * I.VL_UNIT, 2)) VL_ITEM
  FROM KORVA_FIS.INVENTARIO_EFD I
 WHERE I.EMPRESA = :EMPRESA
   AND substr(I.DATA_INICIAL, 1, 10) = :DATA_INICIAL AND substr(I.DATA_FINAL, 1, 10) = :DATA_FINAL
   AND substr(I.DATA_BASE, 1, 10) = :DATA_BASE
 ORDER BY I.ID_INVENTARIO_EFD
