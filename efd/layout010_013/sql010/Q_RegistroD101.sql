-- D101 of "010": exits only.
/*REPLACE ENTRADAS*//*END*/
