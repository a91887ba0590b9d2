-- E311 of "010": one line per adjustment line of the state's rows, its own
-- value truncated to cents.
/*REPLACE VALOR*/I.VALOR/*END*/
/*REPLACE AGRUPAMENTO*//*END*/
/*REPLACE ORDEM*/, I.ID_APURACAO_DIFAL_ITEM/*END*/
