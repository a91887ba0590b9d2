-- D100 of "016": documents of every situation, COD_SIT '04' and '05' with
-- their identification only, as '02' and '03'; the CT-e numbers the company
-- voided in the period as lines of their own (ORIGEM 'I': model '57',
-- situation '05', series and number); the access key of models '55' and '57'
-- only.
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
/*REPLACE MODELOS_CTE*/('57')/*END*/
/*REPLACE MODELOS_CHV*/('55', '57')/*END*/
