-- The item rows of the documents of EFD_NOTA_C100 that their totals leave
-- out for being dated outside the period (entries by DATA_SAIDA_ENTRADA,
-- exits by DATA_EMISSAO) or belonging to a company outside the run: C170
-- does not write them either. NUMERO is the document, DATA the row's date.
-- The document's own company (that of its first row, one of the run's) is
-- compared first: the run's list is looked up only for a row of another.
SELECT substr(trim(P.NUMERO), 1, 9) NUMERO, N.DATA_SAIDA_ENTRADA DATA
  FROM EFD_NOTA_C100 P
  JOIN KORVA_FIS.V_NOTA_ENTRADA_ICMS N ON N.ID_NOTA_FISCAL = P.ID_NOTA_FISCAL AND P.FONTE = 'E'
 WHERE N.GERAREGISTROITEM = 1
   -- the date as stored ("+" drops the column's numeric affinity: the bounds are not
   -- converted again on every row)
   AND NOT (+N.DATA_SAIDA_ENTRADA >= :DATA_INICIAL AND +N.DATA_SAIDA_ENTRADA < date(:DATA_FINAL, '+1 day')
            AND (N.CODIGO_EMPRESA = P.CODIGO_EMPRESA OR N.CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM EFD_EMPRESA_RUN)))
UNION ALL
SELECT substr(trim(P.NUMERO), 1, 9), S.DATA_EMISSAO
  FROM EFD_NOTA_C100 P
  JOIN KORVA_FIS.V_NOTA_SAIDA_ICMS S ON S.ID_NOTA_FISCAL = P.ID_NOTA_FISCAL AND P.FONTE = 'S'
 WHERE S.GERAREGISTROITEM = 1
   AND NOT (+S.DATA_EMISSAO >= :DATA_INICIAL AND +S.DATA_EMISSAO < date(:DATA_FINAL, '+1 day')
            AND (S.CODIGO_EMPRESA = P.CODIGO_EMPRESA OR S.CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM EFD_EMPRESA_RUN)))
