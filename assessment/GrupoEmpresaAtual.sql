-- The company group of the connection's current company as QryEmpresa lists
-- it: the lowest code of the companies with its trimmed CNPJ (the company
-- itself when it has none); no row for a company that does not exist.
SELECT min(E.CODIGO_EMPRESA) AS CODIGO_EMPRESA
  FROM KORVA_FIS.EMPRESA R
  JOIN KORVA_FIS.EMPRESA E
    ON E.CODIGO_EMPRESA = R.CODIGO_EMPRESA
    OR (nullif(trim(R.CGC), '') IS NOT NULL AND trim(E.CGC) = trim(R.CGC))
 WHERE R.CODIGO_EMPRESA = :CODIGO_EMPRESA
