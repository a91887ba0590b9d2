-- D500: the communication and telecommunication notes of the run's
-- companies whose category goes to the book and to D500, as C500's query
-- (Q_RegistroC500) with its own regions: entries dated by the later of their
-- entry and issue dates (none without both), then, unless the company's
-- profile is "B", exits issued in the period. The model is the category's
-- when it is "21" or "22", else "22"; the series without blanks. A
-- cancelled note leaves its participant and the values from DT_A_P to
-- COD_CTA empty, and its subscriber type. Control column: ID_NOTA_FISCAL.
/*BASE Q_RegistroC500*/
/*REPLACE REG*/D500/*END*/
/*REPLACE MODELO*/CASE WHEN trim(M.CODIGO) IN ('21', '22') THEN trim(M.CODIGO) ELSE '22' END/*END*/
/*REPLACE TOTAL*//*END*/
/*REPLACE SERIE*/substr(KORVA.RETIRA_ESPACOS(F.SERIE), 1, 3)/*END*/
/*REPLACE DA*/0/*END*/
/*REPLACE PROPRIOS*/CASE WHEN F.CURTA = 0 THEN date(F.DATA_SAIDA_ENTRADA) END DT_A_P,
       CASE WHEN F.CURTA = 0 THEN F.VALOR_TOTAL END VL_SERV, NULL COD_CTA,
       CASE WHEN IFNULL(F.SITUACAO, '') <> 'C' THEN '1' END TP_ASSINANTE,/*END*/
