-- C170 of "013": an entry's PIS and COFINS rounded to the cent (Null as 0)
-- before the truncation of "015".
/*REPLACE PIS_ENTRADA*/KORVA.ARREDONDA(IFNULL(N.VALOR_PIS, 0), 2) VALOR_PIS/*END*/
/*REPLACE COFINS_ENTRADA*/KORVA.ARREDONDA(IFNULL(N.VALOR_COFINS, 0), 2) VALOR_COFINS/*END*/
-- The items of an exit of model 65 (NFC-e) are not written, as in "017" (its
-- C190 lines still sum them).
/*REPLACE SEM_NFCE*/
                   AND IFNULL(trim(S.MODELO), ' ') <> '65'/*END*/
