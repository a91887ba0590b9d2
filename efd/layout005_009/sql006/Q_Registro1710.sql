-- 1710 of "006": the voided CT-e ranges of the materials module.
/*REPLACE CTE_INUTILIZADOS*/    FROM KORVA_MAT.INUTILIZACAO_CTE I/*END*/
