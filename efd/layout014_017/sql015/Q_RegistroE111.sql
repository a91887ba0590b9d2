-- E111 of "015": every line of history TIPO C, D or E, typed or automatic,
-- whatever the assessment's switches (rule 1), then, for a company outside
-- the states that list their fund lines in E115, its FEEF debit lines typed
-- by the user (rule 5); the other fund lines (ORIGEM 'F', 'U') left out.
/*REPLACE REGRAS*/
           WHEN L.ORIGEM IN ('F', 'U') THEN
             CASE WHEN L.ESTADO_E115 = 0 AND L.AUTOMATICO = 0 AND L.ORIGEM = 'F'
                       AND L.TIPO = 'D' AND L.ESTORNO = 0 THEN 5 END
           WHEN L.TIPO IN ('C', 'D', 'E') THEN 1
/*END*/
