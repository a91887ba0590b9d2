-- E111 of "016": the lines sent to the EFD by the rule a line meets, in rule
-- order; rules 1 to 4 leave out the fund lines (ORIGEM 'F', 'U'):
--   1 lines typed by the user, history TIPO C, D or E
--   2 with DEVOLUCAO_SAIDA_E111 1 and DEVOLUCAO_SAIDA_CREDITO_E110 1: automatic
--     lines on a credit reversal history
--   3 with DEVOLUCAO_SAIDA_E111 1 and DEVOLUCAO_SAIDA_CREDITO_E110 0: automatic
--     lines on a debit history that is no reversal
--   4 with SAIDA_REGISTRO_E111 1: automatic lines on a credit history that
--     is no reversal
--   5 for a company outside the states that list their fund lines in E115:
--     its typed FEEF debit lines
/*REPLACE REGRAS*/
           WHEN L.ORIGEM IN ('F', 'U') THEN
             CASE WHEN L.ESTADO_E115 = 0 AND L.AUTOMATICO = 0 AND L.ORIGEM = 'F'
                       AND L.TIPO = 'D' AND L.ESTORNO = 0 THEN 5 END
           WHEN L.AUTOMATICO = 0 AND L.TIPO IN ('C', 'D', 'E') THEN 1
           WHEN L.AUTOMATICO = 1 AND L.DEVOLUCAO_E111 = 1 AND L.DEVOLUCAO_CREDITO_E110 = 1
                AND L.TIPO = 'C' AND L.ESTORNO = 1 THEN 2
           WHEN L.AUTOMATICO = 1 AND L.DEVOLUCAO_E111 = 1 AND L.DEVOLUCAO_CREDITO_E110 = 0
                AND L.TIPO = 'D' AND L.ESTORNO = 0 THEN 3
           WHEN L.AUTOMATICO = 1 AND L.SAIDA_E111 = 1 AND L.TIPO = 'C' AND L.ESTORNO = 0 THEN 4
/*END*/
