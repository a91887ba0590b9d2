-- The inventory of block H and of the editor's regeneration, one row per
-- item code, description and unit, by item code. With :ULTIMO_PROCESSAMENTO
-- 'N' the stock at :DATA_BASE of every stock row in a warehouse of company
-- :CODIGO_EMPRESA, for the materials of families that enter the inventory and
-- not of direct application:
-- - a material of type 'P' with a principal product: the product's code and
--   description, its unit cost (0 when none) rounded to 6 decimals;
-- - a material of type 'M': "M" and its code, its name, its average cost (its
--   market cost when that is 0) rounded to 6 decimals;
-- each stock row (material and warehouse) once. With 'S' the stored rows of
-- :EMPRESA, the period and the base date, equal rows once. Per group: QTD the
-- summed quantity truncated to 3 decimals, VL_UNIT the largest unit value
-- truncated to 6, VL_ITEM the summed stored totals (when any is filled), else
-- the summed quantity times VL_UNIT truncated to cents, rounded to cents.
-- Groups whose quantity is not above 0 are left out. Numbers unformatted.
WITH ESTOQUES AS (
  SELECT DISTINCT M.CODIGO_MATERIAL, M.TIPO_MATERIAL, M.NOME, M.CODIGO_UNIDADE_MEDIDA, M.CUSTO_MERCADO,
         A.CODIGO_ALMOXARIFADO, A.CODIGO_EMPRESA
    FROM KORVA_MAT.ESTOQUE S
    JOIN KORVA_MAT.ALMOXARIFADO A ON A.CODIGO_ALMOXARIFADO = S.CODIGO_ALMOXARIFADO
    JOIN KORVA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = S.CODIGO_MATERIAL
    JOIN KORVA_MAT.FAMILIA F ON F.CODIGO_FAMILIA = M.CODIGO_FAMILIA
   WHERE :ULTIMO_PROCESSAMENTO = 'N'
     AND A.CODIGO_EMPRESA = :CODIGO_EMPRESA
     AND F.IMPRIME_INVENTARIO = 1
     AND IFNULL(M.APLICACAO_DIRETA, 0) <> 1
),
LINHAS AS (
  /*BEGIN CODIGO_PRODUTO*/SELECT P.CODIGO_PRODUTO/*END CODIGO_PRODUTO*/ COD_ITEM, P.DESCRICAO DESCRICAO, E.CODIGO_UNIDADE_MEDIDA UNID,
         KORVA_MAT.ESTOQUE_ATUAL_ALMOXARIFADO(E.CODIGO_MATERIAL, E.CODIGO_ALMOXARIFADO, :DATA_BASE) QTD,
         round(IFNULL(KORVA_PCP.PKG_CUSTO_PRODUTO.CUSTO_PRODUTO(P.SEQUENCIAL_PRODUTO, :DATA_BASE,
                                                                E.CODIGO_ALMOXARIFADO), 0), 6) VL_UNIT,
         NULL VL_ITEM
    FROM ESTOQUES E
    JOIN KORVA_VEN.PRODUTO P ON P.CODIGO_MATERIAL = E.CODIGO_MATERIAL AND P.PRINCIPAL = 1
   /*BEGIN TIPO_PRODUTO*/WHERE E.TIPO_MATERIAL = 'P'/*END TIPO_PRODUTO*/
  UNION ALL
  SELECT 'M' || CAST(E.CODIGO_MATERIAL AS INTEGER), E.NOME, E.CODIGO_UNIDADE_MEDIDA,
         KORVA_MAT.ESTOQUE_ATUAL_ALMOXARIFADO(E.CODIGO_MATERIAL, E.CODIGO_ALMOXARIFADO, :DATA_BASE),
         round(IFNULL(CASE WHEN IFNULL(KORVA_MAT.CUSTO_MEDIO(E.CODIGO_MATERIAL, :DATA_BASE, E.CODIGO_EMPRESA), 0) = 0
                           THEN IFNULL(E.CUSTO_MERCADO, 0)
                           ELSE KORVA_MAT.CUSTO_MEDIO(E.CODIGO_MATERIAL, :DATA_BASE, E.CODIGO_EMPRESA) END, 0), 6),
         NULL
    FROM ESTOQUES E
   /*BEGIN TIPO_MATERIAL*/WHERE E.TIPO_MATERIAL = 'M'/*END TIPO_MATERIAL*/
  UNION ALL
  SELECT DISTINCT I.COD_ITEM, I.DESCRICAO, I.UNID, I.QTD, I.VL_UNIT, I.VL_ITEM
    FROM KORVA_FIS.INVENTARIO_EFD I
   WHERE :ULTIMO_PROCESSAMENTO = 'S'
     AND I.EMPRESA = :EMPRESA
     AND substr(I.DATA_INICIAL, 1, 10) = :DATA_INICIAL AND substr(I.DATA_FINAL, 1, 10) = :DATA_FINAL
     AND substr(I.DATA_BASE, 1, 10) = :DATA_BASE
)
SELECT L.COD_ITEM COD_ITEM, substr(L.DESCRICAO, 1, 200) DESCRICAO, trim(L.UNID) UNID,
       TRUNC(SUM(L.QTD), 3) QTD, TRUNC(MAX(L.VL_UNIT), 6) VL_UNIT,
       round(CASE WHEN COUNT(L.VL_ITEM) > 0 THEN SUM(L.VL_ITEM)
                  ELSE TRUNC(SUM(L.QTD) * TRUNC(MAX(IFNULL(L.VL_UNIT, 0)), 6), 2) END, 2) VL_ITEM
  FROM LINHAS L
 GROUP BY L.COD_ITEM, L.DESCRICAO, trim(L.UNID)
HAVING SUM(L.QTD) > 0
 ORDER BY L.COD_ITEM
