-- K230 of "009": the production orders of the period as
-- KORVA_FIS.PKG_BLOCO_K.PPL_K230 gives them, per order number (its first 30
-- characters), item and product: the earliest start, the latest end, the
-- quantity summed. Control columns: CODIGO_PRODUTO (binds K235) and QTDE.
SELECT date(MIN(K.DT_INI_OP)) DT_INI_OP,
       date(MAX(K.DT_FIN_OP)) DT_FIN_OP,
       substr(K.NRO_OP, 1, 30) COD_DOC_OP,
       K.COD_ITEM COD_ITEM,
       SUM(IFNULL(K.QTDE, 0)) QTD_ENC,
       K.CODIGO_PRODUTO CODIGO_PRODUTO,
       SUM(IFNULL(K.QTDE, 0)) QTDE
  FROM /*BEGIN FONTE*/KORVA_FIS.PKG_BLOCO_K.PPL_K230/*END FONTE*/(:DATA_INICIAL, :DATA_FINAL, :CODIGO_EMPRESA) K
 GROUP BY K.REG, substr(K.NRO_OP, 1, 30), K.COD_ITEM, K.CODIGO_PRODUTO
 ORDER BY 3, 4
