-- Source of the 0015 pass: the notes of the run's companies in the period
-- with an item under tax substitution, whose category goes to the book and
-- to 0015; entries dated by the later of their entry and issue dates (a
-- note without either does not count), exits by their issue date. One row
-- per state.
WITH N AS (
  SELECT N.UF_DEST, N.INSCRICAO_ESTADUAL_DESTINATARIO, N.TIPO_DEST, N.ID_ENTIDADE_DEST, N.ORIGEM
    FROM KORVA_NFE.NOTA_FISCAL N
    JOIN KORVA_MAT.CATEGORIA_NOTA_ENTRADA C ON C.SEQUENCIAL_CATEGORIA_ENTRADA = N.CATEGORIA
   WHERE N.TIPO_DOCUMENTO = 0
     AND N.CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM EFD_EMPRESA_RUN)
     AND /*BEGIN DATA_ENTRADA*/max(date(N.DATA_SAIDA_ENTRADA), date(N.DATA_EMISSAO))/*END DATA_ENTRADA*/ BETWEEN date(:DATA_INICIAL) AND date(:DATA_FINAL)
     -- the items read only under a category that goes to the book and to 0015
     -- (one term, so that it is tested once the category is read)
     AND CASE WHEN C.EFD_REGISTRO0015 = 1 AND C.LIVRO_FISCAL = 1
              THEN EXISTS (SELECT 1 FROM KORVA_NFE.ITEM_NOTA I
                            WHERE I.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL AND I.ALIQUOTA_ICMS_ST > 0)
              ELSE 0 END
  UNION
  SELECT N.UF_DEST, N.INSCRICAO_ESTADUAL_DESTINATARIO, N.TIPO_DEST, N.ID_ENTIDADE_DEST, N.ORIGEM
    FROM KORVA_NFE.NOTA_FISCAL N
    JOIN KORVA_VEN.CATEGORIA_PEDIDO C ON C.ID_CATEGORIA = N.CATEGORIA
   WHERE N.TIPO_DOCUMENTO = 1
     AND N.CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM EFD_EMPRESA_RUN)
     AND date(N.DATA_EMISSAO) BETWEEN date(:DATA_INICIAL) AND date(:DATA_FINAL)
     -- the items read only under a category that goes to the book and to 0015
     -- (one term, so that it is tested once the category is read)
     AND CASE WHEN C.EFD_REGISTRO0015 = 1 AND C.LIVRO_FISCAL = 1
              THEN EXISTS (SELECT 1 FROM KORVA_NFE.ITEM_NOTA I
                            WHERE I.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL AND I.ALIQUOTA_ICMS_ST > 0)
              ELSE 0 END
)
SELECT '0015' REG, N.UF_DEST UF_ST, MIN(N.INSCRICAO_ESTADUAL_DESTINATARIO) ID_ST, MIN(N.TIPO_DEST) TIPO_DEST,
       MIN(N.ID_ENTIDADE_DEST) ID_ENTIDADE_DEST, MIN(N.ORIGEM) ORIGEM
  FROM N
 GROUP BY N.UF_DEST
 ORDER BY N.UF_DEST
