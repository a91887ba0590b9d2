-- E100: the period of the run.
SELECT date(:DATA_INICIAL) DT_INI,
       date(:DATA_FINAL) DT_FIN
