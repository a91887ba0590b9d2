-- Entries dated by their entry date, or their issue date when that is later;
-- COD_INF for a text of interest to the tax authority (D500's too, over it).
/*REPLACE DATA_ENTRADA*/IFNULL(max(date(N.DATA_SAIDA_ENTRADA), date(N.DATA_EMISSAO)), date(N.DATA_SAIDA_ENTRADA))/*END*/
/*REPLACE TEXTO*/trim(KORVA.TIRA_ACENTO(N.INFORMACOES_ADICIONAIS_FISCO))/*END*/
