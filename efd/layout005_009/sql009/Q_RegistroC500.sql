-- C500 of "009": the connection type and the voltage group only where the
-- table asks for them, on an exit of model 06 (the company's own supply).
/*REPLACE LIGACAO*/CASE WHEN D.IND_OPER = 1 AND D.MODELO = '06' THEN D.TP_LIGACAO END/*END*/
/*REPLACE GRUPO_TENSAO*/CASE WHEN D.IND_OPER = 1 AND D.MODELO = '06'
            THEN LPAD(CAST(CAST(NULLIF(trim(D.GRUPO_TENSAO), '') AS INTEGER) AS TEXT), 2, '0') END/*END*/
