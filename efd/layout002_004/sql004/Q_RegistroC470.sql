-- C470: the bound document's items staged for C470 by Q_IncluirItensC170
-- (a regular document of the reduction, a quantity cut to three decimals
-- above zero), in item order, under the code and unit block 0 declares;
-- the total rounded to cents, no quantity cancelled.
SELECT 'C470' REG, X.COD_ITEM COD_ITEM, I.QUANTIDADE QTD, 0 QTD_CANC, X.UNID UNID,
       KORVA.ARREDONDA(IFNULL(I.TOTAL_ITEM, 0), 2) VL_ITEM, X.CST_ICMS CST_ICMS, X.CFOP CFOP,
       I.ALIQUOTA_ICMS ALIQ_ICMS, I.VALOR_PIS VL_PIS, I.VALOR_COFINS VL_COFINS
  FROM EFD_ITEM_C170 X
  JOIN KORVA_NFE.ITEM_NOTA I ON I.ID_ITEM_NOTA = X.ID_ITEM_NOTA
 WHERE X.ID_NOTA_FISCAL = :ID_NOTA_FISCAL AND X.REGISTRO = 'C470'
 ORDER BY X.ID_ITEM_NOTA
