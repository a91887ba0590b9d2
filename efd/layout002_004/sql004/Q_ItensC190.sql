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
WITH CAT AS (
  SELECT 0 TIPO, C.SEQUENCIAL_CATEGORIA_ENTRADA ID, C.LIVRO_FISCAL, C.EFD_REGISTROC190, C.NOTA_COMPLEMENTO
    FROM KORVA_MAT.CATEGORIA_NOTA_ENTRADA C
  UNION ALL
  SELECT 1, C.ID_CATEGORIA, C.LIVRO_FISCAL, C.EFD_REGISTROC190, C.NOTA_COMPLEMENTO
    FROM KORVA_VEN.CATEGORIA_PEDIDO C
),
N AS (
  SELECT N.ID_NOTA_FISCAL, N.TIPO_DOCUMENTO, N.ORIGEM, CAT.NOTA_COMPLEMENTO COMPLEMENTO,
         IFNULL((SELECT P.IMPRIME_IMPOSTO_LIVROS FROM KORVA_PEC.PARAMETROS P
                  WHERE P.CODIGO_EMPRESA = N.CODIGO_EMPRESA), 1) IMPRIME
    FROM KORVA_NFE.NOTA_FISCAL N
    JOIN CAT ON CAT.TIPO = N.TIPO_DOCUMENTO AND CAT.ID = N.CATEGORIA
   WHERE N.ID_NOTA_FISCAL = :ID_NOTA_FISCAL
     AND CAT.EFD_REGISTROC190 = 1 AND CAT.LIVRO_FISCAL = 1
     AND IFNULL(N.SITUACAO, '') <> 'C' AND NOT (IFNULL(N.SITUACAO, '') = 'G' AND N.EMITENTE = 0)
     AND N.CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM EFD_EMPRESA_RUN)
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
