-- D100 of "003": no voided CT-e numbers; every entry issued by a third
-- party; an own CT-e's key only when it is neither cancelled nor denied.
/*REPLACE INUTILIZADAS*//*END*/
/*REPLACE EMITENTE_ENTRADA*/'1'/*END*/
/*REPLACE CHAVE_SITUACAO*/IFNULL(N.SITUACAO, '') NOT IN ('C', 'G')/*END*/
