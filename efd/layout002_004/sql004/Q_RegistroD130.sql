-- D130: the carriages of the bound exit of model "08" or "8B" whose
-- category goes to D130, not cancelled (D120's query, Q_RegistroD120, with
-- its own regions): IND_FRT_RED 1 when the issuer pays (QUEMPAGA 0), else
-- 2; the cities and plate as D120; the freight's values, its total both the
-- net and the whole freight. An entry has none.
/*BASE Q_RegistroD120*/
/*REPLACE CAMPOS*/'D130' REG, NULL COD_PART_CONSG, NULL COD_PART_RED,
       CASE WHEN F.QUEMPAGA = 0 THEN '1' ELSE '2' END IND_FRT_RED,
       /*END*/
/*REPLACE VALORES*/, F.VALOR_TOTAL_FRETE VL_LIQ_FRT, F.VALOR_SEC_CAT VL_SEC_CAT,
       F.VALOR_DESPESAS VL_DESP, F.VALOR_PEDAGIO VL_PEDG, F.VALOR_OUTROS VL_OUT, F.VALOR_TOTAL_FRETE VL_FRT/*END*/
/*REPLACE REGISTRO*/C.EFD_REGISTROD130/*END*/
