-- E100: the period.
SELECT date(:DATA_INICIAL) DT_INI, date(:DATA_FINAL) DT_FIN
