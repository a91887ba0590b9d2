-- 49: entries of the month by state (the rural property's city, else the
-- note's), the ICMS ST split into electric energy and fuels and the rest.
-- The month and the states are those of quadro 01, so both add up alike.
-- Amounts summed with Nulls as 0; NULOS_DOCUMENTOS names each document whose
-- accounting value or counted base was Null (exempt, other and ST amounts
-- are empty where none apply).
-- Read from DIME_TIPO49, its groups summed from Q_Tipo49Linhas.
SELECT UF SIGLA_ESTADO, VALOR_CONTABIL, VALOR_BASE_CALCULO, ISENTAS + OUTRAS VALOR_OUTRAS,
       VALOR_SUBST_TRIB_PETR_ENERGIA, VALOR_SUBST_OUTROS_PROD, NULOS_DOCUMENTOS
  FROM DIME_TIPO49
 ORDER BY UF
