-- 1100 of "008": an export invoice whose order's destination country is
-- registered and with an exit note issued in the period.
/*REPLACE PAIS*/JOIN/*END*/
/*REPLACE EMISSAO*/
                  AND S.DATA_EMISSAO >= :DATA_INICIAL AND S.DATA_EMISSAO < date(:DATA_FINAL, '+1 day')/*END*/
