-- K230 of "010": the leftovers of every table and line, reclassification
-- tables and lines of process "B" included.
/*REPLACE SOBRAS_OPERACAO*//*END*/
