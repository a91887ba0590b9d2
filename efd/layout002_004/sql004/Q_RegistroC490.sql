-- C490: the items of the reduction's regular documents (:ID_REDUCAO_Z,
-- Q_ReducaoZNotas; not cancelled, denied or voided) by CST, CFOP and rate
-- (cut to cents, empty as 0): VL_OPR each item's total with its freight,
-- insurance, ST, IPI and expenses rounded to cents, less its discount; the
-- base of an item of a complementary category's note of origin "A" less its
-- reduction.
WITH I AS (
  SELECT printf('%03d', CAST(I.CST_ICMS AS INTEGER)) CST, printf('%04d', CAST(replace(I.CFOP, '.', '') AS INTEGER)) CF,
         TRUNC(IFNULL(I.ALIQUOTA_ICMS, 0), 2) ALIQ,
         KORVA.ARREDONDA(IFNULL(I.TOTAL_ITEM, 0) + IFNULL(I.VALOR_FRETE, 0) + IFNULL(I.VALOR_SEGURO, 0)
                         + IFNULL(I.VALOR_ICMS_ST, 0) + IFNULL(I.VALOR_IPI, 0) + IFNULL(I.DESPESAS_ACESSORIAS, 0), 2)
           - IFNULL(I.VALOR_DESCONTO, 0) OPERACAO,
         CASE WHEN C.NOTA_COMPLEMENTO = 1 AND N.ORIGEM = 'A'
              THEN IFNULL(I.BASE_CALCULO_ICMS, 0)
                   - KORVA.ARREDONDA(IFNULL(I.BASE_CALCULO_ICMS, 0) * IFNULL(I.ALIQUOTA_REDUCAO, 0) / 100, 2)
              ELSE IFNULL(I.BASE_CALCULO_ICMS, 0) END BASE,
         IFNULL(I.VALOR_ICMS, 0) ICMS
    FROM EFD_REDUCAO_NOTA R
    JOIN KORVA_NFE.NOTA_FISCAL N ON N.ID_NOTA_FISCAL = R.ID_NOTA_FISCAL
    JOIN KORVA_VEN.CATEGORIA_PEDIDO C ON C.ID_CATEGORIA = N.CATEGORIA
    JOIN KORVA_NFE.ITEM_NOTA I ON I.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL
   WHERE R.ID_REDUCAO_Z = :ID_REDUCAO_Z
     AND IFNULL(N.SITUACAO, '') <> 'C' AND NOT (IFNULL(N.SITUACAO, '') = 'G' AND N.EMITENTE = 0)
)
SELECT 'C490' REG, I.CST CST_ICMS, I.CF CFOP, I.ALIQ ALIQ_ICMS, SUM(I.OPERACAO) VL_OPR, SUM(I.BASE) VL_BC_ICMS,
       SUM(I.ICMS) VL_ICMS, NULL COD_OBS
  FROM I
 GROUP BY I.CST, I.CF, I.ALIQ
 ORDER BY I.CST, I.CF, I.ALIQ
