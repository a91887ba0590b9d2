-- A line of the company list: the company of that code among those the
-- user may access (a line that is no whole number names none).
SELECT E.CODIGO_EMPRESA, E.CGC
  FROM KORVA_FIS.EMPRESA E
 WHERE trim(:CODIGO_EMPRESA) <> ''
   AND trim(:CODIGO_EMPRESA) NOT GLOB '*[^0-9]*'
   AND E.CODIGO_EMPRESA = CAST(trim(:CODIGO_EMPRESA) AS INTEGER)
   AND E.CODIGO_EMPRESA IN (SELECT P.CODIGO_EMPRESA FROM KORVA.EMPRESAS_PERMITIDAS P)
