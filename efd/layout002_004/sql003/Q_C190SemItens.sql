-- C190 of "003" of an entry without items: its observation code, the last six
-- digits of its id, when its text is not empty and its category goes to 0460.
/*REPLACE COD_OBS*/(SELECT CASE WHEN trim(substr(KORVA.TIRA_ACENTO(replace(replace(N.INF_COMPLEMENTARES, char(13), ''),
                                                                     char(10), '')), 1, 247)) <> ''
                        AND (SELECT C.EFD_REGISTRO0460 FROM KORVA_MAT.CATEGORIA_NOTA_ENTRADA C
                              WHERE C.SEQUENCIAL_CATEGORIA_ENTRADA = N.CATEGORIA) = 1
                       THEN substr(printf('%06d', N.ID_NOTA_FISCAL), -6) END)/*END*/
