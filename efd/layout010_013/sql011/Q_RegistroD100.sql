-- D100 of "011": no municipality is written, so a document of a company
-- without a postal code or city is written too; no account.
/*REPLACE CIDADE_EMPRESA*/LEFT JOIN KORVA_FIN.CEP CE ON CE.CEP = E.CEP
    LEFT JOIN KORVA_FIN.CIDADE CI ON CI.CODIGO_CIDADE = CE.CODIGO_CIDADE/*END*/
/*REPLACE COD_CTA*/NULL/*END*/
