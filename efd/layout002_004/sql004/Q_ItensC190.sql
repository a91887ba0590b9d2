-- C190's items: every item of the bound note, when it is a note of the run's
-- companies dated in the period (by its issue or its entry date) whose
-- category goes to the book and to C190 and that is neither cancelled nor
-- denied, in the order of their rows, with their stored CST, CFOP and rate
-- (the group) and the stored amounts from which C190 computes what each adds
-- to the group's sums (as Q_ValoresItemC190 does). An entry of cattle whose
-- tax the company does not print (origin "FE", CST 0, CFOP 2101) has no
-- rate, base or ICMS (SEM_ICMS). ENTRADA: an entry, whose item's total is not
-- rounded; BASE_REDUCAO: a complementary exit of origin "A", whose reduction
-- is its base's; COMPLEMENTO_A: a complementary exit of origin "A", whose base
-- is less its reduction. COD_OBS: the note's observation code, the same on
-- every row.
WITH N AS (
  SELECT N.ID_NOTA_FISCAL, N.TIPO_DOCUMENTO, N.ORIGEM,
         CASE N.TIPO_DOCUMENTO WHEN 0 THEN CE.NOTA_COMPLEMENTO ELSE CP.NOTA_COMPLEMENTO END COMPLEMENTO,
         IFNULL((SELECT P.IMPRIME_IMPOSTO_LIVROS FROM KORVA_PEC.PARAMETROS P
                  WHERE P.CODIGO_EMPRESA = N.CODIGO_EMPRESA), 1) IMPRIME
    FROM KORVA_NFE.NOTA_FISCAL N
    LEFT JOIN KORVA_MAT.CATEGORIA_NOTA_ENTRADA CE
      ON N.TIPO_DOCUMENTO = 0 AND CE.SEQUENCIAL_CATEGORIA_ENTRADA = N.CATEGORIA
    LEFT JOIN KORVA_VEN.CATEGORIA_PEDIDO CP ON N.TIPO_DOCUMENTO = 1 AND CP.ID_CATEGORIA = N.CATEGORIA
   WHERE N.ID_NOTA_FISCAL = :ID_NOTA_FISCAL
     AND CASE N.TIPO_DOCUMENTO WHEN 0 THEN CE.EFD_REGISTROC190 = 1 AND CE.LIVRO_FISCAL = 1
                               WHEN 1 THEN CP.EFD_REGISTROC190 = 1 AND CP.LIVRO_FISCAL = 1 END
     AND IFNULL(N.SITUACAO, '') <> 'C' AND NOT (IFNULL(N.SITUACAO, '') = 'G' AND N.EMITENTE = 0)
     AND EXISTS (SELECT 1 FROM EFD_EMPRESA_RUN R WHERE R.CODIGO_EMPRESA = N.CODIGO_EMPRESA)
     AND (date(N.DATA_EMISSAO) BETWEEN date(:DATA_INICIAL) AND date(:DATA_FINAL)
          OR date(N.DATA_SAIDA_ENTRADA) BETWEEN date(:DATA_INICIAL) AND date(:DATA_FINAL))
)
SELECT N.ID_NOTA_FISCAL, I.CST_ICMS, I.CFOP, I.ALIQUOTA_ICMS,
       CASE WHEN N.TIPO_DOCUMENTO = 0 AND N.ORIGEM = 'FE' AND CAST(I.CST_ICMS AS INTEGER) = 0
                 AND CAST(I.CFOP AS INTEGER) = 2101 AND N.IMPRIME = 0 THEN 1 ELSE 0 END SEM_ICMS,
       CASE WHEN N.TIPO_DOCUMENTO = 0 THEN 1 ELSE 0 END ENTRADA,
       CASE WHEN N.TIPO_DOCUMENTO = 1 AND N.COMPLEMENTO = 1 AND N.ORIGEM = 'A' THEN 1 ELSE 0 END BASE_REDUCAO,
       CASE WHEN N.TIPO_DOCUMENTO = 1 AND IFNULL(N.COMPLEMENTO, 0) <> 0 AND N.ORIGEM = 'A' THEN 1 ELSE 0 END
         COMPLEMENTO_A,
       I.TOTAL_ITEM, I.VALOR_FRETE, I.VALOR_SEGURO, I.VALOR_ICMS_ST, I.VALOR_IPI, I.DESPESAS_ACESSORIAS,
       I.VALOR_DESCONTO, I.BASE_CALCULO_ICMS, I.VALOR_ICMS, I.BASE_CALCULO_ST, I.ALIQUOTA_REDUCAO,
       /*BEGIN COD_OBS*/NULL/*END COD_OBS*/ COD_OBS
  FROM N
 CROSS JOIN KORVA_NFE.ITEM_NOTA I ON I.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL
