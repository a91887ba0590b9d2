-- Whether the company group has CIAP instalments in the period (block G has
-- content, and block 0 lists the goods, accounts and cost centres).
SELECT 1
  FROM KORVA_FIS.CONTA_CORRENTE_CIAP C
  JOIN KORVA_FIS.BEM B ON B.ID_BEM = C.ID_BEM
 WHERE C.CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM EFD_EMPRESA_RUN)
   AND C.DATA_MOVIMENTO >= :DATA_INICIAL AND C.DATA_MOVIMENTO < date(:DATA_FINAL, '+1 day')
   AND (B.DATA_BAIXA IS NULL OR B.DATA_BAIXA >= :DATA_INICIAL)
 LIMIT 1
