-- C470: the item lines of a regular document of a reduction (:ID_NOTA_FISCAL)
-- with a quantity, in item order: the fields of C470 (quantity, rate, PIS
-- and COFINS truncated; the accounting value as the item's value). COD_ITEM
-- and UNID are taken as block 0 takes them (0200: the product, else "M" and
-- the material; 0190: the line's unit, else the product's, else the
-- material's, without blanks, first 6 characters), so every line names an
-- item and a unit that block 0 lists.
SELECT CASE WHEN trim(IFNULL(S.CODIGO_PRODUTO, '')) <> '' THEN trim(S.CODIGO_PRODUTO)
            WHEN S.CODIGO_MATERIAL IS NOT NULL THEN 'M' || CAST(S.CODIGO_MATERIAL AS INTEGER) END COD_ITEM,
       TRUNC(S.QUANTIDADE, 3) QTD,
       0 QTD_CANC,
       substr(KORVA.RETIRA_ESPACOS(COALESCE(NULLIF(trim(S.UNIDADE_MEDIDA), ''), P.CODIGO_UNIDADE_MEDIDA,
                                            M.CODIGO_UNIDADE_MEDIDA)), 1, 6) UNID,
       /*BEGIN VL_ITEM*/IFNULL(S.VALOR_CONTABIL, 0)/*END VL_ITEM*/ VL_ITEM,
       LPAD(CAST(CAST(NULLIF(trim(S.CST_ICMS), '') AS INTEGER) AS TEXT), 3, '0') CST_ICMS,
       LPAD(CAST(CAST(NULLIF(trim(S.CFOP), '') AS INTEGER) AS TEXT), 4, '0') CFOP,
       TRUNC(IFNULL(S.ALIQUOTA_ICMS, 0), 2) ALIQ_ICMS,
       TRUNC(IFNULL(S.VALOR_PIS, 0), 2) VL_PIS,
       TRUNC(IFNULL(S.VALOR_COFINS, 0), 2) VL_COFINS
  FROM KORVA_FIS.V_NOTA_SAIDA_ICMS S
  LEFT JOIN KORVA_VEN.PRODUTO P ON P.CODIGO_PRODUTO = trim(S.CODIGO_PRODUTO)
  LEFT JOIN KORVA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = COALESCE(S.CODIGO_MATERIAL, P.CODIGO_MATERIAL)
 WHERE S.ID_NOTA_FISCAL = :ID_NOTA_FISCAL
   AND IFNULL(S.COD_SIT, '00') NOT IN ('02', '03', '04', '05')
   AND S.GERAREGISTROITEM = 1
   AND S.QUANTIDADE > 0
 ORDER BY S.ID_ITEM_NOTA
