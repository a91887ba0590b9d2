-- E300 of "011": the assessment's DIFAL states (the company's when none),
-- not the states of 0015.
/*REPLACE UF_0015*//*END*/
