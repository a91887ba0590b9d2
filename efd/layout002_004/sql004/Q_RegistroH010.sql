-- H010: the inventory the pre-pass read (EFD_INVENTARIO_H), in its order:
-- own stock in the company's hands (IND_PROP 0), the inventory's account
-- "246" when the run's companies have an account classified so (0500
-- declares it), else none: the empty required field goes to the report.
SELECT I.COD_ITEM COD_ITEM, I.UNID UNID, I.QTD QTD, I.VL_UNIT VL_UNIT, I.VL_ITEM VL_ITEM, '0' IND_PROP,
       NULL COD_PART, NULL TXT_COMPL,
       CASE WHEN EXISTS (SELECT 1 FROM KORVA_FIS.CONTA_CONTABIL E
                          WHERE trim(E.CLASSIFICACAO) = '246'
                            AND E.CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM EFD_EMPRESA_RUN))
            THEN '246' END COD_CTA
  FROM EFD_INVENTARIO_H I
 ORDER BY I.rowid
