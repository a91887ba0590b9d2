-- 0500 of "007": with block H's lines (:VL_INV above 0) the account H010
-- names, the run's companies' account classified "246" created up to the
-- period's end (the first by code).
/*REPLACE CONTA_INVENTARIO*/SELECT * FROM (SELECT E.CODIGO_CONTA_CONTABIL
                        FROM KORVA_FIS.CONTA_CONTABIL E
                       WHERE trim(E.CLASSIFICACAO) = '246' AND IFNULL(CAST(:VL_INV AS REAL), 0) > 0
                         AND E.CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM EFD_EMPRESA_RUN)
                         AND date(COALESCE(E.DATA_CADASTRO, :DATA_FINAL)) <= date(:DATA_FINAL)
                       ORDER BY E.CODIGO_CONTA_CONTABIL LIMIT 1)/*END*/
