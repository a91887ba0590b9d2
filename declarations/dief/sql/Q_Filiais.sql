-- The branches whose balances the previous year's records count: the
-- company's own branches that are not associated companies, and the head
-- office as 0.
SELECT 0 AS CODIGO_FILIAL, '<Matriz>' AS NOME
UNION ALL
SELECT F.CODIGO_EMPRESA_FILIAL, E.RAZAO_SOCIAL
FROM KORVA_FIS.FILIAL F
LEFT JOIN KORVA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = F.CODIGO_EMPRESA_FILIAL
WHERE F.CODIGO_EMPRESA = :CODIGO_EMPRESA AND IFNULL(F.COLIGADA, 0) = 0
