-- C425: for profile "B" (Null: "B"), the items of the reduction's regular
-- documents (:ID_REDUCAO_Z; those Q_IncluirItensC170 stages for the
-- reduction's documents, under the code and unit block 0 declares) that
-- the totaliser :COD_TOT_PAR sums, one line per item: the quantities in
-- the inventory's unit (0200's UNID_INV; a line in another unit by the
-- material's factor, as 0220 gives it; a unit without a factor stays
-- apart), the totals rounded to cents, the PIS and COFINS summed; an item
-- whose total sums to 0 is left out. An item goes by its CST and rate
-- to the reduction's first totaliser (by code) of its kind: "F" for
-- substitution (CST 10, 30, 60, 70), "I" exempt (40), "N" not levied (41,
-- 50, and any other without a rate), else "T" with the rate cut to cents
-- (T1700 and 01T1700 for 17%). Totalisers of other codes (Can-T, DT, AT,
-- OPNF, the ISSQN ones) sum no item.
WITH Z AS (
  SELECT substr(trim(T.CODIGO), 1, 7) CODIGO,
         CASE WHEN trim(T.CODIGO) GLOB 'T[0-9][0-9][0-9][0-9]'
                   OR trim(T.CODIGO) GLOB '[0-9][0-9]T[0-9][0-9][0-9][0-9]'
              THEN 'T' || substr(trim(T.CODIGO), -4)
              WHEN trim(T.CODIGO) GLOB 'F[0-9]*' THEN 'F'
              WHEN trim(T.CODIGO) GLOB 'I[0-9]*' THEN 'I'
              WHEN trim(T.CODIGO) GLOB 'N[0-9]*' THEN 'N' END CLASSE
    FROM KORVA_FIS.REDUCAO_Z_ITEM I
    JOIN KORVA_FIS.TIPO_TOTALIZADOR_ECF T ON T.ID_TIPO_TOTALIZADOR_ECF = I.ID_TIPO_TOTALIZADOR_ECF
   WHERE I.ID_REDUCAO_Z = :ID_REDUCAO_Z
),
F AS (
  SELECT X.*, CASE WHEN X.UNID <> X.UNID_INV
                   THEN (SELECT MIN(C.FATOR_CONVERSAO) FROM KORVA_MAT.CONVERSAO_UNIDADE C
                          WHERE C.CODIGO_MATERIAL = X.CODIGO_MATERIAL AND trim(C.UNIDADE_MEDIDA_CONVERSAO) = X.UNID)
              END FATOR
    FROM EFD_ITEM_C170 X
   WHERE X.REGISTRO = 'C470'
),
I AS (
  SELECT X.COD_ITEM, CASE WHEN X.FATOR IS NULL THEN X.UNID ELSE X.UNID_INV END UNID,
         X.QTD * IFNULL(X.FATOR, 1) QTD, KORVA.ARREDONDA(IFNULL(I.TOTAL_ITEM, 0), 2) VALOR, I.VALOR_PIS, I.VALOR_COFINS,
         CASE WHEN CAST(I.CST_ICMS AS INTEGER) % 100 IN (10, 30, 60, 70) THEN 'F'
              WHEN CAST(I.CST_ICMS AS INTEGER) % 100 = 40 THEN 'I'
              WHEN CAST(I.CST_ICMS AS INTEGER) % 100 IN (41, 50) OR IFNULL(I.ALIQUOTA_ICMS, 0) <= 0 THEN 'N'
              ELSE 'T' || printf('%04d', CAST(round(TRUNC(I.ALIQUOTA_ICMS, 2) * 100) AS INTEGER)) END CLASSE
    FROM EFD_REDUCAO_NOTA R
    JOIN F X ON X.ID_NOTA_FISCAL = R.ID_NOTA_FISCAL
    JOIN KORVA_NFE.ITEM_NOTA I ON I.ID_ITEM_NOTA = X.ID_ITEM_NOTA
   WHERE R.ID_REDUCAO_Z = :ID_REDUCAO_Z
     AND IFNULL((SELECT NULLIF(trim(E.PERFIL_EFD), '') FROM KORVA_FIS.EMPRESA E
                  WHERE E.CODIGO_EMPRESA = :CODIGO_EMPRESA), 'B') = 'B'
)
SELECT 'C425' REG, I.COD_ITEM COD_ITEM, SUM(I.QTD) QTD, I.UNID UNID, SUM(I.VALOR) VL_ITEM, SUM(I.VALOR_PIS) VL_PIS,
       SUM(I.VALOR_COFINS) VL_COFINS
  FROM I
 WHERE (SELECT MIN(Z.CODIGO) FROM Z WHERE Z.CLASSE = I.CLASSE) = :COD_TOT_PAR
 GROUP BY I.COD_ITEM, I.UNID
HAVING SUM(I.VALOR) > 0
 ORDER BY I.COD_ITEM, I.UNID
