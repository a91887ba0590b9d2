-- 22: entries of the month by CFOP (one line per CFOP for the whole CNPJ),
-- by their entry date (as the assessment), through the state of the note (its
-- rural property's city, else its own). Amounts summed with Nulls as 0;
-- NULOS_DOCUMENTOS names each document whose accounting value, counted base
-- or ICMS was Null (exempt and other amounts are empty where none apply).
-- Read from DIME_TIPO22, its groups summed from Q_Tipo22Linhas.
SELECT CFOP, CFOP CODIGO_NATUREZA_OPERACAO, VALOR_CONTABIL, BASE_CALCULO, IMPOSTO_CREDITADO, ISENTAS, OUTRAS,
       NULOS_DOCUMENTOS
  FROM DIME_TIPO22
 ORDER BY CFOP
