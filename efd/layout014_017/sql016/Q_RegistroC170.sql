-- C170 of "016": the base reduction C190 sums is the stored one, without
-- the desonerated base times its rate.
/*REPLACE REDUCAO_DESONERADA*//*END*/
