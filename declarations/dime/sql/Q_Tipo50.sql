-- 50: exits of the month by state, split between non-contributors (persons,
-- abroad, exempt registrations) and contributors. Amounts summed with Nulls
-- as 0; NULOS_DOCUMENTOS names each document whose accounting value or base
-- was Null (exempt, other and ST amounts are empty where none apply).
-- Read from DIME_TIPO50, its groups summed from Q_Tipo50Linhas.
SELECT UF SIGLA_ESTADO, VALOR_CONTABIL_NAO_CONTR, VALOR_CONTABIL_CONTR, BASE_CALCULO_NAO_CONTR, BASE_CALCULO_CONTR,
       OUTRAS, ICMSST, NULOS_DOCUMENTOS
  FROM DIME_TIPO50
 ORDER BY UF
