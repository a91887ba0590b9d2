-- E100: the period of the run.
SELECT 'E100' REG,
       strftime('%d%m%Y', :DATA_INICIAL) DT_INI,
       strftime('%d%m%Y', :DATA_FINAL) DT_FIN
