-- C390 of "003": COD_OBS the note's six-digit code (the last six digits of
-- its id) when its text (as 0460 writes it) is not empty and its category
-- goes to 0460; ID_NOTA_FISCAL then the note's id for key 3, else 0.
/*REPLACE NOTA*/,
         CASE WHEN C.EFD_REGISTRO0460 = 1
                   AND trim(substr(KORVA.TIRA_ACENTO(replace(replace(N.INF_COMPLEMENTARES, char(13), ''), char(10), '')),
                                   1, 247)) <> ''
              THEN N.ID_NOTA_FISCAL END OBSERVACAO/*END*/
/*REPLACE COD_OBS*/CASE WHEN MAX(I.OBSERVACAO) IS NOT NULL THEN substr(printf('%06d', MAX(I.OBSERVACAO)), -6) END COD_OBS,
       IFNULL(MAX(I.OBSERVACAO), 0) ID_NOTA_FISCAL/*END*/
