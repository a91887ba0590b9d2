-- C390: the bound consumer note's sale items (a CFOP of "5", a positive
-- total), when its category goes to the book and to C390, by CST, CFOP and
-- rate (cut to cents, empty as 0): VL_OPR the totals each rounded to cents;
-- the base of an item of a complementary category's note of origin "A" less
-- its reduction; the reduction each item's own, rounded (of the base for
-- such a note, else of the rounded total).
WITH I AS (
  SELECT printf('%03d', CAST(I.CST_ICMS AS INTEGER)) CST, printf('%04d', CAST(replace(I.CFOP, '.', '') AS INTEGER)) CF,
         TRUNC(IFNULL(I.ALIQUOTA_ICMS, 0), 2) ALIQ, KORVA.ARREDONDA(IFNULL(I.TOTAL_ITEM, 0), 2) TOTAL,
         IFNULL(I.BASE_CALCULO_ICMS, 0) BASE, IFNULL(I.VALOR_ICMS, 0) ICMS,
         CASE WHEN C.NOTA_COMPLEMENTO = 1 AND N.ORIGEM = 'A' THEN 1 ELSE 0 END COMPLEMENTO,
         CASE WHEN C.NOTA_COMPLEMENTO = 1 AND N.ORIGEM = 'A'
              THEN KORVA.ARREDONDA(IFNULL(I.BASE_CALCULO_ICMS, 0) * IFNULL(I.ALIQUOTA_REDUCAO, 0) / 100, 2)
              ELSE KORVA.ARREDONDA(KORVA.ARREDONDA(IFNULL(I.TOTAL_ITEM, 0), 2) * IFNULL(I.ALIQUOTA_REDUCAO, 0) / 100, 2)
              END REDUCAO/*BEGIN NOTA*//*END NOTA*/
    FROM KORVA_NFE.NOTA_FISCAL N
    JOIN KORVA_VEN.CATEGORIA_PEDIDO C ON C.ID_CATEGORIA = N.CATEGORIA
    JOIN KORVA_NFE.ITEM_NOTA I ON I.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL
   WHERE N.ID_NOTA_FISCAL = :ID_NOTA_FISCAL AND N.TIPO_DOCUMENTO = 1 AND IFNULL(N.SITUACAO, '') <> 'C'
     AND C.EFD_REGISTROC390 = 1 AND C.LIVRO_FISCAL = 1
     AND I.TOTAL_ITEM > 0 AND substr(printf('%04d', CAST(replace(I.CFOP, '.', '') AS INTEGER)), 1, 1) = '5'
)
SELECT 'C390' REG, I.CST CST_ICMS, I.CF CFOP, I.ALIQ ALIQ_ICMS, SUM(I.TOTAL) VL_OPR,
       SUM(CASE WHEN I.COMPLEMENTO = 1 THEN I.BASE - I.REDUCAO ELSE I.BASE END) VL_BC_ICMS, SUM(I.ICMS) VL_ICMS,
       SUM(I.REDUCAO) VL_RED_BC, /*BEGIN COD_OBS*/NULL COD_OBS/*END COD_OBS*/
  FROM I
 GROUP BY I.CST, I.CF, I.ALIQ
 ORDER BY I.CST, I.CF, I.ALIQ
