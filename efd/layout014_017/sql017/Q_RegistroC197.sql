-- C197: the adjustments of a document, after its first C195 line:
--   1 entry rows with DIFAL of a regular document of a company that writes
--     C197 lines, with an adjustment code (the row's, else its entry
--     category's); the DIFAL as ICMS ('I') or as other values ('O') by the
--     company's CONS_DIF_ALIQUOTA_C197;
--   2 exit rows from 01/03/2019 with a FUNDERSUL contribution;
--   3 (presumed credit switch of the assessment on) entry rows of a regular
--     document with presumed credit and an adjustment code as in 1, grouped
--     by code and rate;
--   4 (the same switch) exit rows from 01/03/2019 with presumed credit,
--     grouped by their presumed-credit code and rate.
-- Rows of one code, item and rate (1; 2 per item) are summed into one line,
-- so that two equal rows are both counted; 3 and 4 group by code and the
-- rate as written. COD_ITEM as C170. Amounts truncated to the cent. Lines of
-- the same code, description and item follow the text of their amounts.
WITH AJUSTES AS (
  SELECT substr(trim(COALESCE(/*BEGIN ITEM_AJUSTE*/NULLIF(trim(N.COD_AJUSTE_DIFAL), ''), /*END ITEM_AJUSTE*/C.CODIGO_AJUSTE_DIF_ALIQUOTA)), 1, 10) COD_AJ,
         NULL DESCR_COMPL_AJ,
         CASE WHEN trim(IFNULL(N.CODIGO_PRODUTO, '')) <> '' THEN trim(N.CODIGO_PRODUTO)
              ELSE 'M' || CAST(CAST(N.CODIGO_MATERIAL AS INTEGER) AS TEXT) END COD_ITEM,
         TRUNC(TOTAL(N.BASE_CALCULO_DIFERENCIAL), 2) VL_BC_ICMS,
         TRUNC(N.DIFERENCIAL_ALIQUOTA_ICMS, 2) ALIQ_ICMS,
         /*BEGIN CONS_DIFAL*/CASE WHEN trim(E.CONS_DIF_ALIQUOTA_C197) = 'I' THEN TRUNC(TOTAL(N.VALOR_ICMS_DIFERENCIAL), 2) ELSE 0 END VL_ICMS,
         CASE WHEN trim(E.CONS_DIF_ALIQUOTA_C197) = 'O' THEN TRUNC(TOTAL(N.VALOR_ICMS_DIFERENCIAL), 2) ELSE 0 END
           VL_OUTROS/*END CONS_DIFAL*/
    FROM KORVA_FIS.V_NOTA_ENTRADA_ICMS N
    JOIN KORVA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = N.CODIGO_EMPRESA
    LEFT JOIN KORVA_MAT.CATEGORIA_NOTA_ENTRADA C ON C.SEQUENCIAL_CATEGORIA_ENTRADA = N.ID_CATEGORIA
   WHERE N.ID_NOTA_FISCAL = :ID_NOTA_FISCAL
     AND IFNULL(N.COD_SIT, '00') NOT IN ('02', '03', '04', '05')
     AND N.DIFERENCIAL_ALIQUOTA_ICMS > 0
     AND E.GERAR_REGISTRO_C197 = 1
     AND trim(COALESCE(/*BEGIN ITEM_AJUSTE*/NULLIF(trim(N.COD_AJUSTE_DIFAL), ''), /*END ITEM_AJUSTE*/C.CODIGO_AJUSTE_DIF_ALIQUOTA, '')) <> ''
   GROUP BY 1, 3, 5
  UNION ALL
  SELECT 'MS70000002',
         NULL,
         CASE WHEN trim(IFNULL(S.CODIGO_PRODUTO, '')) <> '' THEN trim(S.CODIGO_PRODUTO)
              ELSE 'M' || CAST(CAST(S.CODIGO_MATERIAL AS INTEGER) AS TEXT) END,
         0,
         0,
         TRUNC(TOTAL(S.VALOR_FUNDERSUL), 2),
         0
    FROM KORVA_FIS.V_NOTA_SAIDA_ICMS S
   WHERE S.ID_NOTA_FISCAL = :ID_NOTA_FISCAL
     AND substr(S.DATA_EMISSAO, 1, 10) >= '2019-03-01'
     AND S.VALOR_FUNDERSUL > 0
   GROUP BY 3
  UNION ALL
  SELECT substr(trim(COALESCE(/*BEGIN ITEM_AJUSTE*/NULLIF(trim(N.COD_AJUSTE_DIFAL), ''), /*END ITEM_AJUSTE*/C.CODIGO_AJUSTE_DIF_ALIQUOTA)), 1, 10),
         'CRÉDITO PRESUMIDO',
         NULL,
         TRUNC(TOTAL(N.BASE_CREDITO_PRESUMIDO), 2),
         TRUNC(N.ALIQUOTA_CREDITO_PRESUMIDO, 2),
         TRUNC(TOTAL(N.VALOR_CREDITO_PRESUMIDO), 2),
         0
    FROM KORVA_FIS.V_NOTA_ENTRADA_ICMS N
    LEFT JOIN KORVA_MAT.CATEGORIA_NOTA_ENTRADA C ON C.SEQUENCIAL_CATEGORIA_ENTRADA = N.ID_CATEGORIA
   WHERE :GERA_CREDITO_PRESUMIDO_C197 = 1
     AND N.ID_NOTA_FISCAL = :ID_NOTA_FISCAL
     AND IFNULL(N.COD_SIT, '00') NOT IN ('02', '03', '04', '05')
     AND N.ALIQUOTA_CREDITO_PRESUMIDO > 0
     AND N.VALOR_CREDITO_PRESUMIDO > 0
     AND trim(COALESCE(/*BEGIN ITEM_AJUSTE*/NULLIF(trim(N.COD_AJUSTE_DIFAL), ''), /*END ITEM_AJUSTE*/C.CODIGO_AJUSTE_DIF_ALIQUOTA, '')) <> ''
   GROUP BY /*BEGIN PRESUMIDO_ENTRADA*/1, 5/*END PRESUMIDO_ENTRADA*/
  UNION ALL
  SELECT substr(trim(S.COD_AJUSTE_CREDITO_PRESUMIDO), 1, 10),
         'CRÉDITO PRESUMIDO',
         NULL,
         TRUNC(TOTAL(S.BASE_CREDITO_PRESUMIDO), 2),
         TRUNC(S.ALIQUOTA_CREDITO_PRESUMIDO, 2),
         TRUNC(TOTAL(S.VALOR_CREDITO_PRESUMIDO), 2),
         0
    FROM KORVA_FIS.V_NOTA_SAIDA_ICMS S
   WHERE :GERA_CREDITO_PRESUMIDO_C197 = 1
     AND S.ID_NOTA_FISCAL = :ID_NOTA_FISCAL
     AND substr(S.DATA_EMISSAO, 1, 10) >= '2019-03-01'
     AND S.ALIQUOTA_CREDITO_PRESUMIDO > 0
     AND S.VALOR_CREDITO_PRESUMIDO > 0
   GROUP BY /*BEGIN PRESUMIDO_SAIDA*/1, 5/*END PRESUMIDO_SAIDA*/
)
SELECT A.*
  FROM AJUSTES A
 ORDER BY A.COD_AJ, A.DESCR_COMPL_AJ, A.COD_ITEM, CAST(A.VL_BC_ICMS * 1.0 AS TEXT), CAST(A.ALIQ_ICMS * 1.0 AS TEXT),
          CAST(A.VL_ICMS * 1.0 AS TEXT), CAST(A.VL_OUTROS * 1.0 AS TEXT)
