-- K235 (deboning) of "009": the weighings of the K230 order as recorded in
-- KORVA_FIS.BLOCO_K230 (:NUMERO_OP, :CODIGO_PRODUTO), on lines of a process
-- other than "M", for a product with a technical sheet; per weighed product
-- and day, the weight weighed that day.
/*REPLACE FICHA*/
     AND IFNULL(L.TIPO_PROCESSO, ' ') <> 'M'
     AND OP.ID_TABELA_PCP IN (SELECT B.ID_TABELA_PCP FROM KORVA_FIS.BLOCO_K230 B
                               WHERE B.NUMERO_OP = :NUMERO_OP AND B.CODIGO_PRODUTO = :CODIGO_PRODUTO
                                 AND B.ID_APURACAO_ICMS = :ID_APURACAO_ICMS)
     AND EXISTS (SELECT 1 FROM KORVA_PCP.FICHA_TECNICA F WHERE F.CODIGO_PRODUTO = :CODIGO_PRODUTO)/*END*/
/*REPLACE POR_DIA*/, date(PD.DATA_MOVIMENTO)/*END*/
/*REPLACE QTD*/round(P.PESO, 3)/*END*/
