-- A row when the period starts or ends after 2011.
SELECT 1 WHERE date(:DATA_INICIAL) >= '2012-01-01' OR date(:DATA_FINAL) >= '2012-01-01'
