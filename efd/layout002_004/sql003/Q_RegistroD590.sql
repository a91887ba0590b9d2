-- D590 of "003": the observation code of the bound note, the last six digits
-- of its id (as 0460 declares it), when its text (as 0460 writes it) is not
-- empty and its category goes to 0460; ID_NOTA_FISCAL then its id for key 3,
-- else 0.
/*REPLACE NOTA*/,
         CASE WHEN trim(substr(KORVA.TIRA_ACENTO(replace(replace(N.INF_COMPLEMENTARES, char(13), ''), char(10), '')),
                               1, 247)) <> ''
                   AND (SELECT C.EFD_REGISTRO0460 FROM KORVA_MAT.CATEGORIA_NOTA_ENTRADA C
                         WHERE N.TIPO_DOCUMENTO = 0 AND C.SEQUENCIAL_CATEGORIA_ENTRADA = N.CATEGORIA
                        UNION ALL
                        SELECT C.EFD_REGISTRO0460 FROM KORVA_VEN.CATEGORIA_PEDIDO C
                         WHERE N.TIPO_DOCUMENTO = 1 AND C.ID_CATEGORIA = N.CATEGORIA) = 1
              THEN N.ID_NOTA_FISCAL END OBSERVACAO/*END*/
/*REPLACE COD_OBS*/(SELECT substr(printf('%06d', N.OBSERVACAO), -6) FROM N WHERE N.OBSERVACAO IS NOT NULL) COD_OBS,
       (SELECT IFNULL(N.OBSERVACAO, 0) FROM N) ID_NOTA_FISCAL/*END*/
/*REPLACE COD_OBS_SEM_ITENS*/(SELECT substr(printf('%06d', N.OBSERVACAO), -6) FROM N WHERE N.OBSERVACAO IS NOT NULL),
       (SELECT IFNULL(N.OBSERVACAO, 0) FROM N)/*END*/
