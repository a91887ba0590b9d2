-- G110 of "013": IND_PER_SAI to 4 decimals (ICMS_APROP from that ratio).
/*REPLACE INDICE*/round(min(TRIB_EXP / TOTAL, 1), 4)/*END*/
