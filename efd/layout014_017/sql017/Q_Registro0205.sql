-- 0205: the first description change of the item in the period, from the
-- change log of the product (its three descriptions) or, for "M" + code, of
-- the material's name. DT_INI: the day the previous text was set in the
-- period, else the item's creation date, else the period start.
SELECT IFNULL(NULLIF(trim(L.VALOR_ANTERIOR), ''), 'SEM DESCRICAO ANTERIOR') DESCR_ANT_ITEM,
       date(COALESCE(
         (SELECT MAX(A.DATA) FROM KORVA.PARAMETRO_LOG A
           WHERE A.TABELA = L.TABELA AND A.CAMPO = L.CAMPO AND A.CHAVE = L.CHAVE
             AND A.ID_PARAMETRO_LOG <> L.ID_PARAMETRO_LOG AND A.VALOR_NOVO = L.VALOR_ANTERIOR
             AND A.DATA >= :DATA_INICIO AND A.DATA <= L.DATA),
         CASE WHEN L.TABELA = 'KORVA_VEN.PRODUTO'
              THEN (SELECT P.DATA_CADASTRO FROM KORVA_VEN.PRODUTO P WHERE P.CODIGO_PRODUTO = L.CHAVE)
              ELSE (SELECT M.DATA_CADASTRO FROM KORVA_MAT.MATERIAL M WHERE CAST(M.CODIGO_MATERIAL AS TEXT) = L.CHAVE) END,
         :DATA_INICIO)) DT_INI,
       date(L.DATA) DT_FIM,
       NULL COD_ANT_ITEM
  FROM KORVA.PARAMETRO_LOG L
 WHERE ((L.TABELA = 'KORVA_VEN.PRODUTO' AND L.CHAVE = :CODIGO_PRODUTO
         AND L.CAMPO IN ('DESCRICAO', 'DESCRICAO_FATURAMENTO', 'DESCRICAO_EXPORTACAO'))
     OR (substr(:CODIGO_PRODUTO, 1, 1) = 'M' AND L.TABELA = 'KORVA_MAT.MATERIAL' AND L.CAMPO = 'NOME'
         AND L.CHAVE = substr(:CODIGO_PRODUTO, 2)))
   AND L.DATA >= :DATA_INICIO AND L.DATA < date(:DATA_FINAL, '+1 day')
 ORDER BY L.DATA, L.ID_PARAMETRO_LOG
 LIMIT 1
