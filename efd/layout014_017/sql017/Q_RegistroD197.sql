-- D197: the adjustments of a transport document (:ID_NOTA_FISCAL of its
-- D195 row), one line per item row of two branches:
-- 1. entry rows with DIFAL of a regular document whose company writes D197,
--    with an adjustment code (the item's, else its entry category's, first
--    10 characters): the DIFAL base and rate, the DIFAL value as ICMS ('I')
--    or as other values ('O') as the company's CONS_DIF_ALIQUOTA_D197 says;
-- 2. exit rows with a FUNDERSUL value emitted from 01/03/2019 on, of a
--    sales order category: the FUNDERSUL value as ICMS.
-- The fields of D197 (COD_ITEM as block 0 takes it, 0200; amounts truncated
-- to cents), then the control column ID_ITEM_NOTA; by code, item and item
-- row, so that two equal rows are two lines.
SELECT substr(trim(COALESCE(NULLIF(trim(N.COD_AJUSTE_DIFAL), ''), C.CODIGO_AJUSTE_DIF_ALIQUOTA)), 1, 10) COD_AJ,
       NULL DESCR_COMPL_AJ,
       CASE WHEN trim(IFNULL(N.CODIGO_PRODUTO, '')) <> '' THEN trim(N.CODIGO_PRODUTO)
            WHEN N.CODIGO_MATERIAL IS NOT NULL THEN 'M' || CAST(N.CODIGO_MATERIAL AS INTEGER) END COD_ITEM,
       TRUNC(IFNULL(N.BASE_CALCULO_DIFERENCIAL, 0), 2) VL_BC_ICMS,
       TRUNC(IFNULL(N.DIFERENCIAL_ALIQUOTA_ICMS, 0), 2) ALIQ_ICMS,
       CASE WHEN trim(IFNULL(E.CONS_DIF_ALIQUOTA_D197, '')) = 'I'
            THEN TRUNC(IFNULL(N.VALOR_ICMS_DIFERENCIAL, 0), 2) ELSE 0 END VL_ICMS,
       CASE WHEN trim(IFNULL(E.CONS_DIF_ALIQUOTA_D197, '')) = 'O'
            THEN TRUNC(IFNULL(N.VALOR_ICMS_DIFERENCIAL, 0), 2) ELSE 0 END VL_OUTROS,
       N.ID_ITEM_NOTA ID_ITEM_NOTA
  FROM KORVA_FIS.V_NOTA_ENTRADA_ICMS N
  JOIN KORVA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = N.CODIGO_EMPRESA
  LEFT JOIN KORVA_MAT.CATEGORIA_NOTA_ENTRADA C ON C.SEQUENCIAL_CATEGORIA_ENTRADA = N.ID_CATEGORIA
 WHERE N.ID_NOTA_FISCAL = :ID_NOTA_FISCAL
   AND N.DIFERENCIAL_ALIQUOTA_ICMS > 0
   AND IFNULL(N.COD_SIT, '00') NOT IN ('02', '03', '04', '05')
   AND E.GERAR_REGISTRO_D197 = 1
   AND trim(IFNULL(COALESCE(NULLIF(trim(N.COD_AJUSTE_DIFAL), ''), C.CODIGO_AJUSTE_DIF_ALIQUOTA), '')) <> ''
UNION ALL
SELECT 'SP90090104',
       NULL,
       CASE WHEN trim(IFNULL(S.CODIGO_PRODUTO, '')) <> '' THEN trim(S.CODIGO_PRODUTO)
            WHEN S.CODIGO_MATERIAL IS NOT NULL THEN 'M' || CAST(S.CODIGO_MATERIAL AS INTEGER) END,
       0,
       0,
       TRUNC(S.VALOR_FUNDERSUL, 2),
       0,
       S.ID_ITEM_NOTA
  FROM KORVA_FIS.V_NOTA_SAIDA_ICMS S
  JOIN KORVA_VEN.CATEGORIA_PEDIDO CP ON CP.ID_CATEGORIA = S.ID_CATEGORIA
 WHERE S.ID_NOTA_FISCAL = :ID_NOTA_FISCAL
   AND S.VALOR_FUNDERSUL > 0
   AND S.DATA_EMISSAO >= '2019-03-01'
 ORDER BY COD_AJ, COD_ITEM, ID_ITEM_NOTA
