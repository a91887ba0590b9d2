-- C160 of "016": a note of the transport line ('TRAN') names no participant,
-- whatever CNPJ it carries.
/*REPLACE PROPRIO_CNPJ*//*END*/
/*REPLACE EMPRESA*//*END*/
