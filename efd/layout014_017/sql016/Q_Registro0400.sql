-- 0400 of "016": the CFOPs of the exits of model 65 too, whose items C170
-- writes.
/*REPLACE SEM_NFCE*//*END*/
