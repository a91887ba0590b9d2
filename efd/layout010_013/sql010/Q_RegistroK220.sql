-- K220 of "010": no reclassification tables.
/*REPLACE RECLASSIFICACAO*//*END*/
