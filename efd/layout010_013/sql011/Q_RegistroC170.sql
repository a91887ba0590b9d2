-- C170 of "011": IND_MOV always 1, no account.
/*REPLACE IND_MOV*/'1'/*END*/
/*REPLACE COD_CTA*/NULL/*END*/
