-- D110: the items of an issued transport note of model '07'
-- (:ID_NOTA_FISCAL), SITUACAO_NFE not 'C' or 'G', numbered in item order:
-- the fields of D110 (the accounting value truncated to cents as VL_SERV).
-- COD_ITEM as block 0 takes it (0200): the product, else "M" and the material.
SELECT NULL NUM_ITEM, -- the line's position, written by the runner
       CASE WHEN trim(IFNULL(S.CODIGO_PRODUTO, '')) <> '' THEN trim(S.CODIGO_PRODUTO)
            WHEN S.CODIGO_MATERIAL IS NOT NULL THEN 'M' || CAST(S.CODIGO_MATERIAL AS INTEGER) END COD_ITEM,
       TRUNC(IFNULL(S.VALOR_CONTABIL, 0), 2) VL_SERV,
       0 VL_OUT
  FROM KORVA_FIS.V_NOTA_SAIDA_ICMS S
 WHERE S.ID_NOTA_FISCAL = :ID_NOTA_FISCAL
   AND trim(S.MODELO) = '07'
   AND IFNULL(S.SITUACAO_NFE, ' ') NOT IN ('C', 'G')
 ORDER BY S.ID_ITEM_NOTA
