-- 0450 of "003": entries dated by their entry date, or their issue date when
-- that is later; C110's texts only of notes a third party issued, C500's of
-- bills a third party issued; the text of interest to the tax authority (the
-- writer cleans and cuts it).
/*REPLACE DATA_ENTRADA*/IFNULL(max(date(N.DATA_SAIDA_ENTRADA), date(N.DATA_EMISSAO)), date(N.DATA_SAIDA_ENTRADA))/*END*/
/*REPLACE DATA_ENTRADA_D*/IFNULL(max(date(D.DATA_SAIDA_ENTRADA), date(D.DATA_EMISSAO)), date(D.DATA_SAIDA_ENTRADA))/*END*/
/*REPLACE EMITENTE_C110*/N.EMITENTE = 1/*END*/
/*REPLACE CONTA_C500*/N.EMITENTE = 1/*END*/
/*REPLACE TEXTO*/trim(KORVA.TIRA_ACENTO(N.INFORMACOES_ADICIONAIS_FISCO))/*END*/
