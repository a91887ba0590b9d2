-- H010: the inventory the collection computed or read (EFD_INVENTARIO),
-- one line per item, IND_PROP and COD_PART: the quantities of every
-- warehouse summed, the largest unit value, VL_ITEM the sum of the lines'
-- values in cents; COD_PART the third party (empty for own stock); COD_CTA
-- the chosen account as 0500 lists it; VL_ITEM_IR = VL_ITEM. Control columns
-- after the 11 fields: TIPO_MATERIAL and CODIGO_MATERIAL.
SELECT I.COD_ITEM COD_ITEM,
       MIN(I.UNID) UNID,
       round(SUM(I.QTD), 3) QTD,
       MAX(I.VL_UNIT) VL_UNIT,
       round(SUM(I.VL_ITEM), 2) VL_ITEM,
       I.IND_PROP IND_PROP,
       CASE WHEN I.IND_PROP <> 0 THEN CAST(CAST(I.COD_PART AS INTEGER) AS TEXT) END COD_PART,
       NULL TXT_COMPL,
       (SELECT CC.CLASSIFICACAO FROM KORVA_FIS.CONTA_CONTABIL CC
         WHERE CC.CODIGO_CONTA_CONTABIL = :CODIGO_CONTA_CONTABIL) COD_CTA,
       round(SUM(I.VL_ITEM), 2) VL_ITEM_IR,
       MIN(I.TIPO_MATERIAL) TIPO_MATERIAL,
       MIN(I.CODIGO_MATERIAL) CODIGO_MATERIAL
  FROM EFD_INVENTARIO I
 GROUP BY I.COD_ITEM, I.IND_PROP, CASE WHEN I.IND_PROP <> 0 THEN CAST(I.COD_PART AS INTEGER) END
HAVING SUM(I.QTD) > 0
 ORDER BY I.COD_ITEM, I.IND_PROP, COD_PART
