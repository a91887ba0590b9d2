-- H010: the inventory the pre-pass read (EFD_INVENTARIO_H), in its order:
-- own stock in the company's hands (IND_PROP 0), the inventory's account
-- (0500 declares the account classified so).
SELECT I.COD_ITEM COD_ITEM, I.UNID UNID, I.QTD QTD, I.VL_UNIT VL_UNIT, I.VL_ITEM VL_ITEM, '0' IND_PROP,
       NULL COD_PART, NULL TXT_COMPL, '246' COD_CTA
  FROM EFD_INVENTARIO_H I
 ORDER BY I.rowid
