-- The entry book rows of the CIAP goods block G writes (G125's goods: those
-- of the run's companies with a ledger row in the period, not written off
-- before it) and their raw notes, into the connection's temporary table
-- EFD_NOTA_CIAP, only when block G has its summary (:COM_CIAP 1): 0150
-- declares the suppliers G130 names, 0200 the items G140 names, whatever
-- the month of the purchase.
INSERT INTO EFD_NOTA_CIAP (SEQUENCIAL_NOTA_ENTRADA, ID_NOTA_FISCAL)
SELECT DISTINCT E.SEQUENCIAL_NOTA_ENTRADA, E.ID_NOTA_FISCAL
  FROM KORVA_FIS.CONTA_CORRENTE_CIAP C
  JOIN KORVA_FIS.BEM B ON B.ID_BEM = C.ID_BEM
  JOIN KORVA_MAT.ITEM_ENTRADA IE ON IE.ID_ITEM_ENTRADA = B.ID_ITEM_ENTRADA
  JOIN KORVA_MAT.NOTA_ENTRADA E ON E.SEQUENCIAL_NOTA_ENTRADA = IE.SEQUENCIAL_NOTA_ENTRADA
 WHERE :COM_CIAP = 1
   AND B.CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM EFD_EMPRESA_RUN)
   AND date(C.DATA_MOVIMENTO) BETWEEN date(:DATA_INICIAL) AND date(:DATA_FINAL)
   AND (B.DATA_BAIXA IS NULL OR date(B.DATA_BAIXA) >= date(:DATA_INICIAL))
