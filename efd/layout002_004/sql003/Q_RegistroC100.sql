-- C100 of "003": entries dated by their entry date, or their issue date when
-- that is later (the entry date also for an entry without issue date); no
-- special-regime shape ("08": a coupon-note category is "00"), no cattle
-- rule, no voided NF-e numbers; C110's text is the one for the tax authority.
/*REPLACE DATA_ENTRADA*/IFNULL(max(date(N.DATA_SAIDA_ENTRADA), date(N.DATA_EMISSAO)), date(N.DATA_SAIDA_ENTRADA))/*END*/
/*REPLACE SITUACAO_08*//*END*/
/*REPLACE SEM_ICMS*/0/*END*/
/*REPLACE INUTILIZADAS*//*END*/
/*REPLACE TEXTO_C110*/IFNULL(N.INFORMACOES_ADICIONAIS_FISCO, '') <> ''/*END*/
