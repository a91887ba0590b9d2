-- C320 of "003": the observation of the group's notes whose text (as 0460
-- writes it) is not empty and whose category goes to 0460: COD_OBS the
-- greatest six-digit code among them (the last six digits of the note's id),
-- ID_NOTA_FISCAL that note's id for key 3 (0 without one), so 0460 declares
-- the code the line names.
/*REPLACE NOTA*/,
         CASE WHEN C.EFD_REGISTRO0460 = 1
                   AND trim(substr(KORVA.TIRA_ACENTO(replace(replace(N.INF_COMPLEMENTARES, char(13), ''), char(10), '')),
                                   1, 247)) <> ''
              THEN substr(printf('%06d', N.ID_NOTA_FISCAL), -6) || printf('%020d', N.ID_NOTA_FISCAL) END OBSERVACAO/*END*/
/*REPLACE COD_OBS*/substr(MAX(I.OBSERVACAO), 1, 6) COD_OBS,
       IFNULL(CAST(substr(MAX(I.OBSERVACAO), 7) AS INTEGER), 0) ID_NOTA_FISCAL/*END*/
