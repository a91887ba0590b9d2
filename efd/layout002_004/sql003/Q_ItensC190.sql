-- C190's items of "003": the observation code of the bound note, the last six
-- digits of its id, when its text is not empty and its category goes to
-- 0460: an entry's always, an exit's when its category goes to C320, or to
-- C350 and C390, and 0460 declares it (its id in key 3); of the bound note
-- alone, so worked out once for its items.
/*REPLACE COD_OBS*/(SELECT CASE WHEN trim(substr(KORVA.TIRA_ACENTO(replace(replace(N.INF_COMPLEMENTARES, char(13), ''),
                                                                     char(10), '')), 1, 247)) <> ''
                        AND (SELECT C.EFD_REGISTRO0460 FROM KORVA_MAT.CATEGORIA_NOTA_ENTRADA C
                              WHERE N.TIPO_DOCUMENTO = 0 AND C.SEQUENCIAL_CATEGORIA_ENTRADA = N.CATEGORIA
                             UNION ALL
                             SELECT C.EFD_REGISTRO0460 FROM KORVA_VEN.CATEGORIA_PEDIDO C
                              WHERE N.TIPO_DOCUMENTO = 1 AND C.ID_CATEGORIA = N.CATEGORIA
                                AND (C.EFD_REGISTROC320 = 1 OR (C.EFD_REGISTROC350 = 1 AND C.EFD_REGISTROC390 = 1))) = 1
                        AND (N.TIPO_DOCUMENTO = 0
                             OR N.ID_NOTA_FISCAL IN (SELECT K.NUMERO FROM KORVA.CLAUSULA_IN K WHERE K.CHAVE = 3))
                       THEN substr(printf('%06d', N.ID_NOTA_FISCAL), -6) END
   FROM KORVA_NFE.NOTA_FISCAL N WHERE N.ID_NOTA_FISCAL = :ID_NOTA_FISCAL)/*END*/
