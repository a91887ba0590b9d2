-- C110 of "003": the text of interest to the tax authority of a note a third
-- party issued (the writer cleans and cuts it).
/*REPLACE EMITENTE*/N.EMITENTE = 1/*END*/
/*REPLACE TEXTO*/trim(KORVA.TIRA_ACENTO(N.INFORMACOES_ADICIONAIS_FISCO))/*END*/
