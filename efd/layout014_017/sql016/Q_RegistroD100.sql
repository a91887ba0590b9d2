-- D100 of "016": documents of every situation, COD_SIT '04' and '05' with
-- their identification only, as '02' and '03'; the CT-e numbers the company
-- voided in the period as lines of their own (ORIGEM 'I': model '57',
-- situation '05', series and number). CHV_CTE as "017" writes it (the
-- published layout requires it for models 57 and 67), also for a denied CT-e
-- taken in, never for a voided number.
/*REPLACE SITUACAO*//*END*/
/*REPLACE INUTILIZADOS*/UNION ALL
  SELECT 'I', NULL, NULL, I.CODIGO_EMPRESA,
         '1', '0',
         NULL, '57', '05',
         NULL, trim(I.SERIE), CAST(I.NUMERO AS TEXT), NULL,
         NULL, NULL,
         0,
         0, 0,
         0, 0,
         NULL, NULL,
         NULL,
         NULL, NULL, NULL
    FROM KORVA_FIS.PKG_CTE.PPL_INUTILIZACAO_CTE(:CODIGO_EMPRESA, :DATA_INICIAL, :DATA_FINAL, 1) I/*END*/
/*REPLACE NAO_REGULAR*/('02', '03', '04', '05')/*END*/
/*REPLACE CHAVE_ENTRADA*/(IFNULL(D.SITUACAO_NFE, ' ') NOT IN ('C', 'G') OR IFNULL(D.COD_SIT, '00') = '04')/*END*/
/*REPLACE CHAVE_ESCRITA*/IFNULL(L.COD_SIT, '00') <> '05' AND IFNULL(L.MODELO, ' ') IN ('55', '57', '67')/*END*/
