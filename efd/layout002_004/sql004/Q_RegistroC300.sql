-- C300: for profile "B" (Null: "B"), the consumer notes of the run's
-- companies issued in the period whose category goes to the book and to
-- C300, not cancelled, with a sale item (a CFOP of "5", a positive total),
-- summed by series and day: the day's first and last numbers (as numbers)
-- and the notes' totals. Control columns: SERIE, DATA_DOC (bind C310, C320).
WITH N AS (
  SELECT N.*
    FROM KORVA_NFE.NOTA_FISCAL N
    JOIN KORVA_VEN.CATEGORIA_PEDIDO C ON C.ID_CATEGORIA = N.CATEGORIA
   WHERE N.TIPO_DOCUMENTO = 1 AND C.EFD_REGISTROC300 = 1 AND C.LIVRO_FISCAL = 1
     AND N.CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM EFD_EMPRESA_RUN)
     AND date(N.DATA_EMISSAO) BETWEEN date(:DATA_INICIAL) AND date(:DATA_FINAL)
     AND IFNULL(N.SITUACAO, '') <> 'C'
     AND EXISTS (SELECT 1 FROM KORVA_NFE.ITEM_NOTA I
                  WHERE I.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL AND I.TOTAL_ITEM > 0
                    AND substr(printf('%04d', CAST(replace(I.CFOP, '.', '') AS INTEGER)), 1, 1) = '5')
     AND IFNULL((SELECT NULLIF(trim(E.PERFIL_EFD), '') FROM KORVA_FIS.EMPRESA E
                  WHERE E.CODIGO_EMPRESA = :CODIGO_EMPRESA), 'B') = 'B'
)
SELECT 'C300' REG, '02' COD_MOD, trim(N.SERIE) SER, NULL SUB, MIN(CAST(N.NUMERO AS INTEGER)) NUM_DOC_INI,
       MAX(CAST(N.NUMERO AS INTEGER)) NUM_DOC_FIN, date(N.DATA_EMISSAO) DT_DOC, SUM(IFNULL(N.VALOR_TOTAL, 0)) VL_DOC,
       SUM(IFNULL(N.VALOR_PIS, 0)) VL_PIS, SUM(IFNULL(N.VALOR_COFINS, 0)) VL_COFINS, NULL COD_CTA,
       trim(N.SERIE) SERIE, date(N.DATA_EMISSAO) DATA_DOC
  FROM N
 GROUP BY trim(N.SERIE), date(N.DATA_EMISSAO)
 ORDER BY DATA_DOC, SERIE
