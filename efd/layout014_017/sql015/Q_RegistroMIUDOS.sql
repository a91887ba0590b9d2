-- Offal of "015": K235's production weight counts the lots and weighings of
-- products with a technical sheet only (as K292's), and its DT_SAIDA is the
-- latest production day.
/*REPLACE FICHA_LOTE*/
     AND EXISTS (SELECT 1 FROM KORVA_PCP.FICHA_TECNICA F WHERE F.CODIGO_PRODUTO = LE.CODIGO_PRODUTO)/*END*/
/*REPLACE FICHA_PESAGEM*/
     AND EXISTS (SELECT 1 FROM KORVA_PCP.FICHA_TECNICA F WHERE F.CODIGO_PRODUTO = W.CODIGO_PRODUTO)/*END*/
/*REPLACE DT_SAIDA*/T.DATA/*END*/
