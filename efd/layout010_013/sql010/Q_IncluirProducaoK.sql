-- Production of "010": the lots of every table and line, reclassification
-- tables and lines of process "B" included.
/*REPLACE LOTES_OPERACAO*//*END*/
