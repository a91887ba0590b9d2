-- E111 of "012": every line of the assessment, whatever its origin.
/*REPLACE REGRAS*/
           WHEN 1 = 1 THEN 1
/*END*/
