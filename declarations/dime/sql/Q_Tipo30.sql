-- 30 (quadro 09): the tax to pay or the balance to carry, with the
-- quadro-46 credits (:DCIP, the grid's rows, Nulls as 0 by the window's rule)
-- taken in. The assessment's amounts count Nulls as 0; NULOS_DOCUMENTOS names
-- each one that was Null under the items that carry it.
SELECT D I010, D I040, Q I075, C I050, C + Q I080, D - Q - C I120, R - Q I999, C + Q - D I140, C + Q - D I190,
       CASE WHEN T = 0 THEN 0 ELSE T + Q END I998,
       CASE WHEN DN THEN 'I010' || char(9) || DOC || char(10) || 'I040' || char(9) || DOC || char(10) ELSE '' END
         || CASE WHEN CN THEN 'I050' || char(9) || DOC || char(10) ELSE '' END
         || CASE WHEN RN THEN 'I999' || char(9) || DOC || char(10) ELSE '' END
         || CASE WHEN TN THEN 'I998' || char(9) || DOC || char(10) ELSE '' END NULOS_DOCUMENTOS
  FROM (SELECT IFNULL(A.TOTAL_DEBITO, 0) D, IFNULL(A.TOTAL_CREDITO, 0) C, IFNULL(A.IMPOSTO_RECOLHER, 0) R,
               IFNULL(A.SALDO_CREDOR_TRANSPORTAR, 0) T, IFNULL(:DCIP, 0) Q,
               A.TOTAL_DEBITO IS NULL DN, A.TOTAL_CREDITO IS NULL CN, A.IMPOSTO_RECOLHER IS NULL RN,
               A.SALDO_CREDOR_TRANSPORTAR IS NULL TN, 'apuração ' || A.ID_APURACAO_ICMS DOC
          FROM KORVA_FIS.APURACAO_ICMS A
         WHERE A.ID_APURACAO_ICMS = :ID_APURACAO_ICMS AND A.TIPO = 'P')
