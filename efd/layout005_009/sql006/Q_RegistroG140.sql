-- G140 of "006": bound by the document alone, every item of the G130
-- document that is a CIAP good.
/*REPLACE ITEM_DO_BEM*/   AND EXISTS (SELECT 1 FROM KORVA_FIS.BEM B WHERE B.ID_ITEM_ENTRADA = N.ID_ITEM_ENTRADA)/*END*/
