-- The open production orders of the company group of CODIGO_EMPRESA
-- programmed in the period and due (programming date plus its production
-- days) before DATA: "id-DD/MM/YYYY" as OP. Orders without production days
-- are due on their programming date. Ordered by programming date and id, so
-- that the list the EFD launch shows is always the same.
SELECT P.ID_TABELA_PCP || '-' || strftime('%d/%m/%Y', P.DATA_PROGRAMACAO) AS OP
  FROM KORVA_PCP.TABELA_PCP P
  JOIN KORVA_PCP.LINHA_PRODUCAO L ON L.ID_LINHA_PRODUCAO = P.ID_LINHA_PRODUCAO
 WHERE date(P.DATA_PROGRAMACAO) BETWEEN date(:DATA_INICIAL) AND date(:DATA_FINAL)
   AND coalesce(P.SITUACAO, ' ') <> 'C'
   AND L.CODIGO_EMPRESA IN (SELECT E.CODIGO_EMPRESA
                              FROM KORVA_FIS.EMPRESA E
                             WHERE trim(E.CGC) = (SELECT trim(X.CGC) FROM KORVA_FIS.EMPRESA X
                                                   WHERE X.CODIGO_EMPRESA = :CODIGO_EMPRESA)
                                OR E.CODIGO_EMPRESA = :CODIGO_EMPRESA)
   AND P.DATA_FECHAMENTO IS NULL
   AND date(P.DATA_PROGRAMACAO, printf('%+d days', coalesce(P.DIAS_PRODUCAO, 0))) < date(:DATA)
 ORDER BY date(P.DATA_PROGRAMACAO), P.ID_TABELA_PCP
