-- 23: exits of the month by CFOP (one line per CFOP for the whole CNPJ),
-- by emission; CFOPs 1602 and 5602 are left out. Amounts summed with Nulls
-- as 0; NULOS_DOCUMENTOS names each document whose accounting value, base or
-- ICMS was Null (exempt and other amounts are empty where none apply).
-- Read from DIME_TIPO23, its groups summed from Q_Tipo23Linhas.
SELECT CFOP, VALOR_CONTABIL, BASE_CALCULO, IMPOSTO_DEBITADO, ISENTAS, OUTRAS, NULOS_DOCUMENTOS
  FROM DIME_TIPO23
 ORDER BY CFOP
