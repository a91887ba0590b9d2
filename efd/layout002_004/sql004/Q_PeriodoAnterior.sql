-- A row when the period starts or ends before 2011.
SELECT 1 WHERE date(:DATA_INICIAL) < '2011-01-01' OR date(:DATA_FINAL) < '2011-01-01'
