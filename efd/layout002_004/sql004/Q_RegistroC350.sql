-- C350: for profile "A", the consumer notes of the run's companies issued
-- in the period whose category goes to the book and to C350, not
-- cancelled, with a sale item (a CFOP of "5", a positive total), one line
-- each in issue and number order; CNPJ_CPF the buyer's digits. Control
-- column: ID_NOTA_FISCAL (binds C370, C390).
SELECT 'C350' REG, substr(trim(N.SERIE), 1, 3) SER, NULL SUB_SER, CAST(N.NUMERO AS INTEGER) NUM_DOC,
       date(N.DATA_EMISSAO) DT_DOC,
       NULLIF(replace(replace(replace(trim(N.CPF_CNPJ_DESTINATARIO), '.', ''), '-', ''), '/', ''), '') CNPJ_CPF,
       N.VALOR_TOTAL VL_MERC, N.VALOR_TOTAL VL_DOC, N.VALOR_DESCONTO VL_DESC, IFNULL(N.VALOR_PIS, 0) VL_PIS,
       IFNULL(N.VALOR_COFINS, 0) VL_COFINS, NULL COD_CTA, N.ID_NOTA_FISCAL ID_NOTA_FISCAL
  FROM KORVA_NFE.NOTA_FISCAL N
  JOIN KORVA_VEN.CATEGORIA_PEDIDO C ON C.ID_CATEGORIA = N.CATEGORIA
 WHERE N.TIPO_DOCUMENTO = 1 AND C.EFD_REGISTROC350 = 1 AND C.LIVRO_FISCAL = 1
   AND N.CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM EFD_EMPRESA_RUN)
   AND date(N.DATA_EMISSAO) BETWEEN date(:DATA_INICIAL) AND date(:DATA_FINAL)
   AND IFNULL(N.SITUACAO, '') <> 'C'
   AND EXISTS (SELECT 1 FROM KORVA_NFE.ITEM_NOTA I
                WHERE I.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL AND I.TOTAL_ITEM > 0
                  AND substr(printf('%04d', CAST(replace(I.CFOP, '.', '') AS INTEGER)), 1, 1) = '5')
   AND IFNULL((SELECT NULLIF(trim(E.PERFIL_EFD), '') FROM KORVA_FIS.EMPRESA E
                WHERE E.CODIGO_EMPRESA = :CODIGO_EMPRESA), 'B') = 'A'
 ORDER BY DT_DOC, NUM_DOC, N.ID_NOTA_FISCAL
