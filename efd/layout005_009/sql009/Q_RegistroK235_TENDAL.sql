-- K235 (hanging) of "009": the carcasses quartered into the lots of the K230
-- order as recorded in KORVA_FIS.BLOCO_K230 (:NUMERO_OP, :CODIGO_PRODUTO),
-- whatever the company, for a product with a technical sheet; per carcass
-- product and production day, the weight of its lots.
/*REPLACE EMPRESA*/AND LE.ID_TABELA_PCP IN (SELECT B.ID_TABELA_PCP FROM KORVA_FIS.BLOCO_K230 B
                                WHERE B.NUMERO_OP = :NUMERO_OP AND B.CODIGO_PRODUTO = :CODIGO_PRODUTO
                                  AND B.ID_APURACAO_ICMS = :ID_APURACAO_ICMS)
     AND EXISTS (SELECT 1 FROM KORVA_PCP.FICHA_TECNICA F WHERE F.CODIGO_PRODUTO = :CODIGO_PRODUTO)/*END*/
/*REPLACE POR_DIA*/, L.DATA/*END*/
