-- G125 of "012": VL_PARC_PASS the instalments as stored, their sum to the
-- cent (not truncated); G110's SOM_PARC and ICMS_APROP sum these lines.
/*REPLACE PARCELAS*/round(SUM(A.VALOR_PARCELA), 2)/*END*/
