-- The editor's grid: the stored inventory of :EMPRESA, the period and the
-- base date; VL_ITEM when Null the rounded product of QTD and VL_UNIT; the
-- stock type ("Próprio" for a row without IND_PROP) and the third party.
SELECT I.ID_INVENTARIO_EFD, I.EMPRESA, I.DATA_INICIAL, I.DATA_FINAL, I.DATA_BASE, I.COD_ITEM, I.DESCRICAO, I.UNID,
       I.QTD, I.VL_UNIT, IFNULL(I.VL_ITEM, round(I.QTD * I.VL_UNIT, 2)) VL_ITEM,
       CASE I.IND_PROP WHEN 1 THEN 'Próprio Posse de Terceiro' WHEN 2 THEN 'Estoque de Terceiro' ELSE 'Próprio' END TIPO,
       EN.NOME NOME_ENTIDADE_TERCEIRO
  FROM KORVA_FIS.INVENTARIO_EFD I
  LEFT JOIN KORVA_VEN.ENTIDADE EN ON EN.ID_ENTIDADE = CAST(I.COD_PART AS INTEGER)
 WHERE I.EMPRESA = :EMPRESA
   AND substr(I.DATA_INICIAL, 1, 10) = :DATA_INICIAL AND substr(I.DATA_FINAL, 1, 10) = :DATA_FINAL
   AND substr(I.DATA_BASE, 1, 10) = :DATA_BASE
 ORDER BY I.ID_INVENTARIO_EFD
