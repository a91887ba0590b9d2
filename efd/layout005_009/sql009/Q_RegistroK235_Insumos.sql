-- K235 (inputs) of "009": the requisitions of the K230 order, the production
-- table KORVA_FIS.BLOCO_K230 recorded under its number (:NUMERO_OP) for its
-- product, whatever their date and warehouse.
/*REPLACE REQUISICOES*/R.ID_TABELA_PCP IN (SELECT B.ID_TABELA_PCP FROM KORVA_FIS.BLOCO_K230 B
                           WHERE B.NUMERO_OP = :NUMERO_OP AND B.CODIGO_PRODUTO = :CODIGO_PRODUTO
                             AND B.ID_APURACAO_ICMS = :ID_APURACAO_ICMS)/*END*/
