-- E115 of "016": the fund lines only (ORIGEM 'F' FEEF, 'U' FUNDERSUL), no
-- FUNDEINFRA.
/*REPLACE ORIGENS*/trim(I.ORIGEM) IN ('F', 'U')/*END*/
