-- What an item of Q_ItensC190 adds to its C190 group's sums, from its flags
-- (?1 ENTRADA, ?2 BASE_REDUCAO, ?3 COMPLEMENTO_A) and stored amounts (?4
-- TOTAL_ITEM, ?5 VALOR_FRETE, ?6 VALOR_SEGURO, ?7 VALOR_ICMS_ST, ?8 VALOR_IPI,
-- ?9 DESPESAS_ACESSORIAS, ?10 VALOR_DESCONTO, ?11 BASE_CALCULO_ICMS, ?12
-- VALOR_ICMS, ?13 BASE_CALCULO_ST, ?14 ALIQUOTA_REDUCAO). The pass computes
-- the same in C++ and runs this for an item with a text among its amounts.
-- The operation's value adds freight, insurance, ST, IPI and expenses to the
-- item, less its discount.
WITH I AS (
  SELECT ?1 ENTRADA, ?3 COMPLEMENTO_A,
         CASE WHEN ?1 THEN IFNULL(?4, 0) ELSE round(IFNULL(?4, 0), 2) END TOTAL,
         IFNULL(?5, 0) + IFNULL(?6, 0) + IFNULL(?7, 0) + IFNULL(?8, 0) + IFNULL(?9, 0) ACRESCIMOS,
         IFNULL(?10, 0) DESCONTO, IFNULL(?11, 0) BASE, IFNULL(?12, 0) ICMS, IFNULL(?13, 0) BASE_ST,
         IFNULL(?7, 0) ICMS_ST, IFNULL(?8, 0) IPI,
         CASE WHEN IFNULL(?14, 0) <= 0 THEN 0
              WHEN ?2 THEN round(IFNULL(?11, 0) * ?14 / 100, 2)
              ELSE round(round(IFNULL(?4, 0), 2) * ?14 / 100, 2) END REDUCAO
)
SELECT round(I.TOTAL + I.ACRESCIMOS, 2) - I.DESCONTO VL_OPR,
       CASE WHEN I.COMPLEMENTO_A THEN I.BASE - I.REDUCAO ELSE I.BASE END VL_BC_ICMS,
       I.ICMS VL_ICMS, I.BASE_ST VL_BC_ICMS_ST,
       CASE WHEN I.ENTRADA AND I.BASE_ST = 0 THEN 0 ELSE I.ICMS_ST END VL_ICMS_ST,
       I.REDUCAO VL_RED_BC, I.IPI VL_IPI
  FROM I
