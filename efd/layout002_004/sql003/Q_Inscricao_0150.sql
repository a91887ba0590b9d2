-- Entries dated by their entry date, or their issue date when that is later;
-- the exits of the fiscal-printer categories too (the layout writes no C400).
/*REPLACE DATA_ENTRADA*/IFNULL(max(date(N.DATA_SAIDA_ENTRADA), date(N.DATA_EMISSAO)), date(N.DATA_SAIDA_ENTRADA))/*END*/
/*REPLACE SEM_ECF*//*END*/
