-- K220 of "012": no product transformations.
/*REPLACE TRANSFORMACAO*//*END*/
