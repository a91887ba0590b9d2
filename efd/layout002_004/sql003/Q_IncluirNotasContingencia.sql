-- Contingency notes of "003": entries dated by their entry date, or their
-- issue date when that is later.
/*REPLACE DATA_ENTRADA*/IFNULL(max(date(N.DATA_SAIDA_ENTRADA), date(N.DATA_EMISSAO)), date(N.DATA_SAIDA_ENTRADA))/*END*/
