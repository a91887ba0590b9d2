-- The C100 entry documents that the later of their entry and emission dates
-- puts in the period while their entry date leaves them out of
-- EFD_NOTA_C100 (emitted in the period after an entry before it, or without
-- an entry date), cancelled, denied and voided ones left out, into the
-- connection's temporary table EFD_ENTRADA_EMITIDA_DEPOIS (filled with
-- EFD_NOTA_C100): one row per document, participant and rural property, in
-- the order of the index of those rows alone. 0150 takes their participants
-- and 0460 their observations. The COD_SIT test, run for every item row, is
-- a CASE (NOT IN probes a temporary table for each row).
INSERT INTO EFD_ENTRADA_EMITIDA_DEPOIS (ID_ENTIDADE, ID_NOTA_FISCAL, ID_PROPRIEDADE_RURAL)
SELECT DISTINCT N.ID_ENTIDADE, N.ID_NOTA_FISCAL, N.ID_PROPRIEDADE_RURAL
  FROM KORVA_FIS.V_NOTA_ENTRADA_ICMS N
 WHERE N.REGISTRO_EFD = 'C100'
   AND N.CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM EFD_EMPRESA_RUN)
   AND substr(max(IFNULL(N.DATA_SAIDA_ENTRADA, N.DATA_EMISSAO), IFNULL(N.DATA_EMISSAO, N.DATA_SAIDA_ENTRADA)), 1, 10)
       BETWEEN :DATA_INICIAL AND :DATA_FINAL
   AND (N.DATA_SAIDA_ENTRADA IS NULL OR N.DATA_EMISSAO > N.DATA_SAIDA_ENTRADA)
   AND NOT IFNULL(+N.DATA_SAIDA_ENTRADA >= :DATA_INICIAL AND +N.DATA_SAIDA_ENTRADA < date(:DATA_FINAL, '+1 day'), 0)
   AND CASE IFNULL(N.COD_SIT, '00') WHEN '02' THEN 0 WHEN '03' THEN 0 WHEN '04' THEN 0 WHEN '05' THEN 0 ELSE 1 END = 1
