-- E500: the IPI period of the run (monthly, IND_APUR 0).
SELECT 'E500' REG,
       '0' IND_APUR,
       strftime('%d%m%Y', :DATA_INICIAL) DT_INI,
       strftime('%d%m%Y', :DATA_FINAL) DT_FIN
