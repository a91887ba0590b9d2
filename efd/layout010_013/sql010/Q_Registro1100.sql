-- 1100 of "010": a declaration of export (IND_DOC 0) numbered by the
-- invoice's sales order and dated by its bill of lading.
/*REPLACE DECLARACAO*/0/*END*/
/*REPLACE NUMERO_DECLARACAO*/CAST(I.ID_ORDEM_VENDA AS TEXT)/*END*/
/*REPLACE DATA_DECLARACAO*/substr(I.DATA_CONHECIMENTO, 1, 10)/*END*/
