-- C110 of "003": the text of a note a third party issued.
/*REPLACE EMITENTE*/N.EMITENTE = 1/*END*/
