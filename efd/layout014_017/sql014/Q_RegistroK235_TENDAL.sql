-- K235 (hanging) of "014": joint orders are ordinary ones, and a lot needs no
-- production table (one without a table is held to no company's line).
/*REPLACE CONJUNTA*//*END*/
/*REPLACE TABELA*/LEFT JOIN/*END*/
/*REPLACE EMPRESA*/AND (T.ID_TABELA_PCP IS NULL OR L.CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM EFD_EMPRESA_RUN))/*END*/
