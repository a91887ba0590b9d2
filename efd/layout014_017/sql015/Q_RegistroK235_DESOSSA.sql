-- K235 (deboning) of "015": only for a product with a technical sheet, the
-- product itself among the weighed ones; DT_SAIDA the latest weighing.
/*REPLACE FICHA*/
     AND EXISTS (SELECT 1 FROM KORVA_PCP.FICHA_TECNICA F WHERE F.CODIGO_PRODUTO = :CODIGO_PRODUTO)/*END*/
/*REPLACE PROPRIO*//*END*/
/*REPLACE DT_SAIDA*/P.DATA/*END*/
