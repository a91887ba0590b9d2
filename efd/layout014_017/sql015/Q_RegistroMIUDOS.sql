-- Offal of "015": K235's production weight counts the lots and weighings of
-- products with a technical sheet only (as K292's), and its DT_SAIDA is the
-- latest production day; K292 keeps the range's first day as the floor.
/*REPLACE FICHA_LOTE*/
     /*K235(I)*/ AND EXISTS (SELECT 1 FROM KORVA_PCP.FICHA_TECNICA F WHERE F.CODIGO_PRODUTO = LE.CODIGO_PRODUTO) /*K235(F)*//*END*/
/*REPLACE FICHA_PESAGEM*/
     /*K235(I)*/ AND EXISTS (SELECT 1 FROM KORVA_PCP.FICHA_TECNICA F WHERE F.CODIGO_PRODUTO = W.CODIGO_PRODUTO) /*K235(F)*//*END*/
/*REPLACE DT_SAIDA*//*K235(I)*/ T.DATA /*K235(F)*//*K292(R) max(IFNULL(T.DATA, date(::DATA_INICIAL)), date(::DATA_INICIAL)) K292(R)*//*END*/
