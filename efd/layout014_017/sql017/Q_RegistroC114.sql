-- C114: the fiscal-printer coupon an exit note replaces: the note's
-- point-of-sale equipment, of any EFD model but 65, and its coupon.
SELECT 'C114' REG,
       IFNULL(trim(M.CODIGO), ' ') COD_MOD,
       IFNULL(substr(trim(P.NUMERO_SERIE), 1, 21), ' ') ECF_FAB,
       IFNULL(substr(trim(P.CODIGO_PDV), 1, 3), ' ') ECF_CX,
       IFNULL(substr(trim(NS.NUMERO_CUPOM), 1, 6), ' ') NUM_DOC,
       IFNULL(strftime('%d%m%Y', substr(NS.DATA_CUPOM, 1, 10)), ' ') DT_DOC
  FROM (SELECT DISTINCT S.SEQUENCIAL_NOTA FROM KORVA_FIS.V_NOTA_SAIDA_ICMS S WHERE S.ID_NOTA_FISCAL = :id_nota_fiscal) S
  JOIN KORVA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = S.SEQUENCIAL_NOTA
  JOIN KORVA_FIN.PDV P ON P.SEQUENCIAL_PDV = NS.SEQUENCIAL_PDV
  LEFT JOIN KORVA_FIS.MODELO_DOCUMENTO_EFD M ON M.ID_MODELO_DOCUMENTO_EFD = P.ID_MODELO_DOCUMENTO_EFD
 WHERE IFNULL(trim(M.CODIGO), ' ') <> '65'
