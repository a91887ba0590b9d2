-- K200 of "010": a material measured in "KG" by its weight, any other by its
-- quantity.
/*REPLACE SALDO*/CASE WHEN trim(M.CODIGO_UNIDADE_MEDIDA) = 'KG'
              THEN KORVA_MAT.PKG_SALDO_ESTOQUE.PPL_SALDO_ESTOQUE_ATUAL(A.CODIGO_EMPRESA, A.CODIGO_ALMOXARIFADO,
                                                                      M.CODIGO_MATERIAL, :DATA_FINAL)
              ELSE KORVA_MAT.ESTOQUE_ATUAL_ALMOXARIFADO(M.CODIGO_MATERIAL, A.CODIGO_ALMOXARIFADO, :DATA_FINAL) END/*END*/
