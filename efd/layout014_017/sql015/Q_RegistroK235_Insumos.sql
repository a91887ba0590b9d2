-- K235 (inputs) of "015": only for a product with a technical sheet; DT_SAIDA
-- the latest attendance.
/*REPLACE FICHA*/
   AND EXISTS (SELECT 1 FROM KORVA_PCP.FICHA_TECNICA F WHERE F.CODIGO_PRODUTO = :CODIGO_PRODUTO)/*END*/
/*REPLACE DT_SAIDA*/MAX(date(R.DATA_ATENDIMENTO))/*END*/
