-- C191: the FCP of one C190 group, from the C190 row's control columns
-- (CST_GRUPO, FCP_GRUPO summed over the group's rows, INTERESTADUAL), written
-- when above 0 and the document is no interstate sale to a final consumer
-- (those carry their FCP in C101). By the group's CST: own operation (000,
-- 010, 020, 051, 070), ST (030, 070, 090, 201, 202, 203, 900), withheld
-- earlier (060, 500); truncated to the cent.
SELECT TRUNC(CASE WHEN :CST_GRUPO IN ('000', '010', '020', '051', '070') THEN :FCP_GRUPO ELSE 0 END, 2) VL_FCP_OP,
       TRUNC(CASE WHEN :CST_GRUPO IN ('030', '070', '090', '201', '202', '203', '900') THEN :FCP_GRUPO ELSE 0 END, 2)
         VL_FCP_ST,
       TRUNC(CASE WHEN :CST_GRUPO IN ('060', '500') THEN :FCP_GRUPO ELSE 0 END, 2) VL_FCP_RET
 WHERE :FCP_GRUPO > 0
   AND :INTERESTADUAL = 0
