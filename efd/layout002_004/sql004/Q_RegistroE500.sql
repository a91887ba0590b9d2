-- E500: the IPI period of the run (monthly, IND_APUR 0).
SELECT '0' IND_APUR,
       date(:DATA_INICIAL) DT_INI,
       date(:DATA_FINAL) DT_FIN
