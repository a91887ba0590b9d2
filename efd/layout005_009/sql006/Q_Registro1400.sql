-- 1400 of "006": no transport branch (the CT-e's starting city); the
-- freight records' branch stays. The item under the field's name of table
-- 006, COD_ITEM.
/*REPLACE TRANSPORTE_CTE*//*END*/
/*REPLACE CAMPO_ITEM*/COD_ITEM/*END*/
