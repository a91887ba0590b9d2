-- A row when the period starts or ends in 2011 or later.
SELECT 1 WHERE date(:DATA_INICIAL) >= '2011-01-01' OR date(:DATA_FINAL) >= '2011-01-01'
