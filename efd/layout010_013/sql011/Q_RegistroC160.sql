-- C160 of "011": a note of the transport line ('TRAN') is own transport only
-- when its CNPJ is the issuing company's own, compared as digits.
/*REPLACE PROPRIO_CNPJ*/
                   AND KORVA.SO_NUMERO(N.CNPJ_EMPRESA) = KORVA.SO_NUMERO(E.CGC)/*END*/
/*REPLACE EMPRESA*/
    LEFT JOIN KORVA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = N.CODIGO_EMPRESA/*END*/
