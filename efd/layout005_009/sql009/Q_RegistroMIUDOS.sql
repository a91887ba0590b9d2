-- Offal (K235 under an offal K230) of "009": per raw material slaughtered in
-- the period and day, the production weight of that day of the offal
-- product's group, its lots those of the K230 order as recorded in
-- KORVA_FIS.BLOCO_K230 (:NUMERO_OP, :CODIGO_PRODUTO) and its manual entries
-- those of the order's product.
/*REPLACE CONJUNTA*/AND LE.CODIGO_PRODUTO = :CODIGO_PRODUTO
     AND LE.ID_TABELA_PCP IN (SELECT B.ID_TABELA_PCP FROM KORVA_FIS.BLOCO_K230 B
                               WHERE B.NUMERO_OP = :NUMERO_OP AND B.CODIGO_PRODUTO = :CODIGO_PRODUTO
                                 AND B.ID_APURACAO_ICMS = :ID_APURACAO_ICMS)/*END*/
/*REPLACE CONJUNTA_LANCAMENTO*/AND CP.CODIGO_PRODUTO = :CODIGO_PRODUTO/*END*/
/*REPLACE TOTAL*/TOTAL AS (SELECT SUM(PESO) PESO, DATA FROM PRODUCAO GROUP BY DATA)/*END*/
/*REPLACE QTD*/round(T.PESO, 3)/*END*/
