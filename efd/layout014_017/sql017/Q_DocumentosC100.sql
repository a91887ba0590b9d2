-- The documents of the period routed to C100 into the connection's temporary
-- table EFD_DOCUMENTO_C100, one row per source and document: entries by their
-- entry date and exits by their emission date, denied and voided numbers
-- ('04', '05') left out, read from the period's index alone. OBSERVADA is 1
-- when a regular row (exits of model 65 left out) has an observation: C110
-- reads the texts of those documents only. Q_IncluirNotasC100 then takes each
-- document's first row in the table's order.
-- Each side first takes the distinct rows of the columns the test reads, in
-- the index's order (the rows of a document lie together there: each row is
-- compared with the one before), so that only those are grouped.
INSERT INTO EFD_DOCUMENTO_C100 (FONTE, ID_NOTA_FISCAL, OBSERVADA)
SELECT 'E', N.ID_NOTA_FISCAL,
       -- (the texts are trimmed only where the other tests hold)
       TOTAL(CASE WHEN N.OBSERVACOES IS NOT NULL AND IFNULL(N.COD_SIT, '00') NOT IN ('02', '03')
                   AND trim(N.OBSERVACOES) <> '' THEN 1 ELSE 0 END) > 0
  FROM (SELECT DISTINCT N.CODIGO_EMPRESA, N.DATA_SAIDA_ENTRADA, N.COD_SIT, N.ID_NOTA_FISCAL, N.SEQUENCIAL_NOTA,
               N.OBSERVACOES
          FROM KORVA_FIS.V_NOTA_ENTRADA_ICMS N
         WHERE N.CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM EFD_EMPRESA_RUN)
           AND N.DATA_SAIDA_ENTRADA >= :DATA_INICIAL AND N.DATA_SAIDA_ENTRADA < date(:DATA_FINAL, '+1 day')
           AND N.REGISTRO_EFD = 'C100'/*BEGIN SEM_NEGADAS*/
           AND IFNULL(N.COD_SIT, '00') NOT IN ('04', '05')/*END SEM_NEGADAS*/) N
 GROUP BY N.ID_NOTA_FISCAL
UNION ALL
SELECT 'S', S.ID_NOTA_FISCAL,
       TOTAL(CASE WHEN S.OBSERVACOES IS NOT NULL AND IFNULL(S.COD_SIT, '00') NOT IN ('02', '03')
                   AND IFNULL(trim(S.MODELO), '') <> '65' AND trim(S.OBSERVACOES) <> '' THEN 1 ELSE 0 END) > 0
  FROM (SELECT DISTINCT S.CODIGO_EMPRESA, S.DATA_EMISSAO, S.COD_SIT, S.MODELO, S.ID_NOTA_FISCAL, S.ID_ENTIDADE,
               S.SEQUENCIAL_NOTA, S.SERIE, S.OBSERVACOES
          FROM KORVA_FIS.V_NOTA_SAIDA_ICMS S
         WHERE S.CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM EFD_EMPRESA_RUN)
           AND S.DATA_EMISSAO >= :DATA_INICIAL AND S.DATA_EMISSAO < date(:DATA_FINAL, '+1 day')
           AND S.REGISTRO_EFD = 'C100'/*BEGIN SEM_NEGADAS*/
           AND IFNULL(S.COD_SIT, '00') NOT IN ('04', '05')/*END SEM_NEGADAS*/) S
 GROUP BY S.ID_NOTA_FISCAL
