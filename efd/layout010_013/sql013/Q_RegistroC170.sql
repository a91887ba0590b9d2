-- C170 of "013": an entry's PIS and COFINS rounded to the cent (Null as 0)
-- before the truncation of "015". The rounded amounts keep the REAL
-- affinity of the exits' columns, so that the two branches still merge in
-- order instead of sorting every item row.
/*REPLACE PIS_ENTRADA*/CAST(KORVA.ARREDONDA(IFNULL(N.VALOR_PIS, 0), 2) AS REAL) VALOR_PIS/*END*/
/*REPLACE COFINS_ENTRADA*/CAST(KORVA.ARREDONDA(IFNULL(N.VALOR_COFINS, 0), 2) AS REAL) VALOR_COFINS/*END*/
