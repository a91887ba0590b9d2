-- C370: the bound consumer note's sale items staged for C370 by
-- Q_IncluirItensC170 (its category goes to C370), in item order, under the
-- code and unit block 0 declares (NUM_ITEM is their position); the total
-- rounded to cents.
SELECT 'C370' REG, NULL NUM_ITEM, X.COD_ITEM COD_ITEM, I.QUANTIDADE QTD, X.UNID UNID,
       KORVA.ARREDONDA(IFNULL(I.TOTAL_ITEM, 0), 2) VL_ITEM, I.VALOR_DESCONTO VL_DESC
  FROM EFD_ITEM_C170 X
  JOIN KORVA_NFE.ITEM_NOTA I ON I.ID_ITEM_NOTA = X.ID_ITEM_NOTA
 WHERE X.ID_NOTA_FISCAL = :ID_NOTA_FISCAL AND X.REGISTRO = 'C370'
 ORDER BY X.ID_ITEM_NOTA
