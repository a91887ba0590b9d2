-- 1105 (per 1100 row, :ID_INVOICE): one line per item of the regular
-- electronic exit notes (not cancelled nor denied) of the finished orders
-- shipped in the invoice's containers, whose category has its 1105 and book
-- flags; a note reached through several containers is repeated for each.
-- Items of a product that is not principal are left out. COD_MOD the
-- category's model ("55" without one); SERIE the key's three positions (as
-- C100 writes it), else the series' first three characters. COD_ITEM as
-- 0200 declares it: a finished product's code, "M" and the material for
-- materials and services (the item's own code when it already starts with
-- "M"), else the product's code or the item's with "-" and its id. Control
-- column: UNID_INV (the item's material's unit, for 0190).
WITH I AS (
  SELECT C.ID_CONTAINER, N.ID_NOTA_FISCAL, IT.ID_ITEM_NOTA, N.SERIE, N.NUMERO, N.CHAVE_ACESSO, N.DATA_EMISSAO,
         trim(MD.CODIGO) MODELO, trim(IT.CODIGO_PRODUTO) PRODUTO_ITEM, P.CODIGO_PRODUTO PRODUTO,
         COALESCE(MP.TIPO_MATERIAL, MI.TIPO_MATERIAL) TIPO,
         CAST(COALESCE(MP.CODIGO_MATERIAL, MI.CODIGO_MATERIAL) AS INTEGER) MATERIAL,
         trim(COALESCE(MP.CODIGO_UNIDADE_MEDIDA, MI.CODIGO_UNIDADE_MEDIDA)) UNID_INV
    FROM KORVA_VEN.CONTAINER C
    JOIN KORVA_VEN.PEDIDO PE ON PE.ID_CONTAINER = C.ID_CONTAINER AND PE.SITUACAO = 'F'
    JOIN KORVA_MAT.NOTA_SAIDA NS ON NS.ID_PEDIDO = PE.ID_PEDIDO
    JOIN KORVA_NFE.NOTA_FISCAL N ON N.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL AND N.TIPO_DOCUMENTO = 1
    JOIN KORVA_VEN.CATEGORIA_PEDIDO CA ON CA.ID_CATEGORIA = N.CATEGORIA
    LEFT JOIN KORVA_FIS.MODELO_DOCUMENTO_EFD MD ON MD.ID_MODELO_DOCUMENTO_EFD = CA.ID_MODELO_DOCUMENTO_EFD
    JOIN KORVA_NFE.ITEM_NOTA IT ON IT.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL
    LEFT JOIN KORVA_VEN.PRODUTO P ON P.CODIGO_PRODUTO = IT.CODIGO_PRODUTO
    LEFT JOIN KORVA_MAT.MATERIAL MP ON MP.CODIGO_MATERIAL = P.CODIGO_MATERIAL
    LEFT JOIN KORVA_MAT.MATERIAL MI ON MI.CODIGO_MATERIAL = IT.CODIGO_MATERIAL
   WHERE C.ID_INVOICE = :ID_INVOICE
     AND NS.CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM EFD_EMPRESA_RUN)
     AND CA.EFD_REGISTRO1105 = 1 AND CA.LIVRO_FISCAL = 1
     AND IFNULL(N.SITUACAO, '') NOT IN ('C', 'G')
     AND (P.CODIGO_PRODUTO IS NULL OR IFNULL(P.PRINCIPAL, 0) = 1)
)
SELECT COALESCE(NULLIF(I.MODELO, ''), '55') COD_MOD,
       CASE WHEN length(trim(I.CHAVE_ACESSO)) = 44 THEN substr(trim(I.CHAVE_ACESSO), 23, 3)
            ELSE substr(trim(I.SERIE), 1, 3) END SERIE,
       substr(KORVA.SO_NUMERO(I.NUMERO), 1, 9) NUM_DOC,
       NULLIF(trim(I.CHAVE_ACESSO), '') CHV_NFE,
       date(I.DATA_EMISSAO) DT_DOC,
       /*BEGIN COD_ITEM*/CASE WHEN I.TIPO = 'P' THEN trim(I.PRODUTO)
            WHEN I.TIPO IN ('M', 'S') AND IFNULL(I.PRODUTO_ITEM, '') NOT LIKE 'M%' THEN 'M' || I.MATERIAL
            WHEN I.TIPO IN ('M', 'S') THEN I.PRODUTO_ITEM
            ELSE COALESCE(trim(I.PRODUTO), I.PRODUTO_ITEM || '-' || CAST(I.ID_ITEM_NOTA AS INTEGER)) END/*END COD_ITEM*/ COD_ITEM,
       I.UNID_INV UNID_INV
  FROM I
 ORDER BY I.ID_CONTAINER, I.ID_NOTA_FISCAL, I.ID_ITEM_NOTA
