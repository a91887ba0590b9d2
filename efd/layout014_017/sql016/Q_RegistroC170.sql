-- C170 of "016": the items of exits of model 65 are written too, and the
-- base reduction C190 sums is the stored one, without the desonerated base
-- times its rate.
/*REPLACE REDUCAO_DESONERADA*//*END*/
/*REPLACE SEM_NFCE*//*END*/
