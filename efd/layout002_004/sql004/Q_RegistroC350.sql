-- C350: the consumer notes Q_NotasConsumidor gives C350 (profile "A"), one
-- line each in issue and number order; CNPJ_CPF the buyer's digits. Control
-- column: ID_NOTA_FISCAL (binds C370, C390).
SELECT 'C350' REG, substr(trim(N.SERIE), 1, 3) SER, NULL SUB_SER, CAST(N.NUMERO AS INTEGER) NUM_DOC,
       date(N.DATA_EMISSAO) DT_DOC,
       NULLIF(replace(replace(replace(trim(N.CPF_CNPJ_DESTINATARIO), '.', ''), '-', ''), '/', ''), '') CNPJ_CPF,
       N.VALOR_TOTAL VL_MERC, N.VALOR_TOTAL VL_DOC, N.VALOR_DESCONTO VL_DESC, IFNULL(N.VALOR_PIS, 0) VL_PIS,
       IFNULL(N.VALOR_COFINS, 0) VL_COFINS, NULL COD_CTA, N.ID_NOTA_FISCAL ID_NOTA_FISCAL
  FROM EFD_NOTA_CONSUMIDOR X
  JOIN KORVA_NFE.NOTA_FISCAL N ON N.ID_NOTA_FISCAL = X.ID_NOTA_FISCAL
 WHERE X.REGISTRO = 'C350'
 ORDER BY DT_DOC, NUM_DOC, N.ID_NOTA_FISCAL
