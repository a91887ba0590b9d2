-- C160 of "013": a note of the transport line ('TRAN') is own transport when
-- it carries a company CNPJ, whichever.
/*REPLACE PROPRIO_CNPJ*/ AND N.CNPJ_EMPRESA IS NOT NULL/*END*/
