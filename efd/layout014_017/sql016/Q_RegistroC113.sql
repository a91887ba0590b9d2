-- C113 of "016": five sources, without the documents an entry note names
-- among its own (KORVA_MAT.NOTA_ENTRADA_DOCUMENTOS).
/*REPLACE DOCUMENTOS_DA_NOTA*//*END*/
