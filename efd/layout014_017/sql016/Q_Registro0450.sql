-- 0450 of "016": entries with observations only, no referenced-document text.
/*REPLACE TXT_ENTRADA*/substr(trim(N.OBSERVACOES), 1, 247)/*END*/
/*REPLACE ENTRADA_COM_TEXTO*/trim(IFNULL(N.OBSERVACOES, '')) <> ''/*END*/
