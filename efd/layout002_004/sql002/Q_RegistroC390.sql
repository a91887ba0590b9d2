-- C390 of "002": no observation code (0460 declares none for C390).
/*REPLACE COD_OBS*/NULL COD_OBS/*END*/
