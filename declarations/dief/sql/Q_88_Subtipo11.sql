-- 88-11: the group's entries (by entry date) per CFOP, then its exits (by
-- emission date) per CFOP; cancelled electronic documents left out. DIRECAO
-- is the documents' direction, which their CFOP must agree with. Amounts
-- summed with Nulls as 0; NULOS_DOCUMENTOS names each document whose
-- accounting value, base or ICMS was Null (exempt and other amounts are
-- empty where none apply).
-- Read from DIEF_8811, its groups summed from Q_88_Subtipo11Linhas.
SELECT ORDEM, DIRECAO, CFOP, VALOR_CONTABIL, BASE_CALCULO_ICMS, VALOR_ICMS, VALOR_ICMS_ISENTAS, VALOR_ICMS_OUTRAS,
       NULOS_DOCUMENTOS
FROM DIEF_8811
ORDER BY ORDEM, CFOP
