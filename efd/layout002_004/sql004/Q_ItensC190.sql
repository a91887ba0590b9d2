-- C190's items: every item of the note of the C100 line, in the order of
-- their rows, with their stored CST, CFOP and rate (the group) and the stored
-- amounts from which C190 computes what each adds to the group's sums (as
-- Q_ValoresItemC190 does); the line binds the note's ID_NOTA_FISCAL, its
-- TIPO_DOCUMENTO (PARTE), ORIGEM, its category's NOTA_COMPLEMENTO and its
-- company (C190 stands only under a note whose category goes to it). An
-- entry of cattle whose tax the company does not print (origin "FE", CST 0,
-- CFOP 2101) has no rate, base or ICMS (SEM_ICMS). ENTRADA: an entry, whose
-- item's total is not rounded; BASE_REDUCAO: a complementary exit of origin
-- "A", whose reduction is its base's; COMPLEMENTO_A: a complementary exit of
-- origin "A", whose base is less its reduction. COD_OBS: the note's
-- observation code, the same on every row.
SELECT I.ID_NOTA_FISCAL, I.CST_ICMS, I.CFOP, I.ALIQUOTA_ICMS,
       CASE WHEN :TIPO_DOCUMENTO = 0 AND :ORIGEM = 'FE' AND CAST(I.CST_ICMS AS INTEGER) = 0
                 AND CAST(I.CFOP AS INTEGER) = 2101
                 AND IFNULL((SELECT P.IMPRIME_IMPOSTO_LIVROS FROM KORVA_PEC.PARAMETROS P
                              WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA), 1) = 0 THEN 1 ELSE 0 END SEM_ICMS,
       CASE WHEN :TIPO_DOCUMENTO = 0 THEN 1 ELSE 0 END ENTRADA,
       CASE WHEN :TIPO_DOCUMENTO = 1 AND :COMPLEMENTO = 1 AND :ORIGEM = 'A' THEN 1 ELSE 0 END BASE_REDUCAO,
       CASE WHEN :TIPO_DOCUMENTO = 1 AND IFNULL(:COMPLEMENTO, 0) <> 0 AND :ORIGEM = 'A' THEN 1 ELSE 0 END
         COMPLEMENTO_A,
       I.TOTAL_ITEM, I.VALOR_FRETE, I.VALOR_SEGURO, I.VALOR_ICMS_ST, I.VALOR_IPI, I.DESPESAS_ACESSORIAS,
       I.VALOR_DESCONTO, I.BASE_CALCULO_ICMS, I.VALOR_ICMS, I.BASE_CALCULO_ST, I.ALIQUOTA_REDUCAO,
       /*BEGIN COD_OBS*/NULL/*END COD_OBS*/ COD_OBS
  FROM KORVA_NFE.ITEM_NOTA I
 WHERE I.ID_NOTA_FISCAL = :ID_NOTA_FISCAL
