-- G140: the document's item of the good: the item's code as 0200 writes it,
-- its quantity truncated to 3 decimals and unit, and the G125 line's values
-- (the whole item is the good). NUM_ITEM is the line's position.
SELECT DISTINCT
       CASE WHEN trim(IFNULL(N.CODIGO_PRODUTO, '')) <> '' THEN trim(N.CODIGO_PRODUTO)
            ELSE 'M' || CAST(N.CODIGO_MATERIAL AS INTEGER) END COD_ITEM,
       TRUNC(N.QUANTIDADE, 3) QTDE,
       trim(N.UNIDADE_MEDIDA) UNID,
       :VL_IMOB_ICMS_OP VL_ICMS_OP_APLICADO,
       :VL_IMOB_ICMS_ST VL_ICMS_ST_APLICADO,
       :VL_IMOB_ICMS_FRT VL_ICMS_FRT_APLICADO,
       :VL_IMOB_ICMS_DIF VL_ICMS_DIF_APLICADO
  FROM KORVA_FIS.V_NOTA_ENTRADA_ICMS N
 WHERE N.ID_NOTA_FISCAL = :ID_NOTA_FISCAL
/*BEGIN ITEM_DO_BEM*/   AND N.ID_ITEM_NOTA = :ID_ITEM_NOTA/*END ITEM_DO_BEM*/
