-- C110: one line per distinct observation of a regular document's rows
-- (exits of model 65 left out); an entry that names referenced documents but
-- has no observation gets "NOTA SUPRIMENTOS REFERENCIADA". COD_INF is the
-- document id's last six digits, the code 0450 gives the document's text.
-- Control columns: ID_NOTA_FISCAL, PRIMEIRA (1 on the document's first line:
-- the referenced documents C113 to C116 stand under it alone).
WITH ENTRADA AS (
  SELECT N.ID_NOTA_FISCAL, N.SEQUENCIAL_NOTA, N.OBSERVACOES
    FROM KORVA_FIS.V_NOTA_ENTRADA_ICMS N
   WHERE N.ID_NOTA_FISCAL = :ID_NOTA_FISCAL
     AND IFNULL(N.COD_SIT, '00') NOT IN ('02', '03', '04', '05')
),
TEXTOS AS (
  SELECT E.ID_NOTA_FISCAL, substr(replace(replace(trim(E.OBSERVACOES), char(13), ' '), char(10), ' '), 1, 247) TXT
    FROM ENTRADA E
   WHERE trim(IFNULL(E.OBSERVACOES, '')) <> ''
  UNION
  SELECT MAX(E.ID_NOTA_FISCAL), 'NOTA SUPRIMENTOS REFERENCIADA'
    FROM ENTRADA E
  HAVING COUNT(*) > 0
     AND MAX(CASE WHEN trim(IFNULL(E.OBSERVACOES, '')) <> '' THEN 1 ELSE 0 END) = 0
     AND EXISTS (SELECT 1 FROM KORVA_MAT.NOTA_ENTRADA_DOCUMENTOS D
                  WHERE D.SEQUENCIAL_NOTA_ENTRADA IN (SELECT SEQUENCIAL_NOTA FROM ENTRADA))
  UNION
  SELECT S.ID_NOTA_FISCAL, substr(replace(replace(trim(S.OBSERVACOES), char(13), ' '), char(10), ' '), 1, 247)
    FROM KORVA_FIS.V_NOTA_SAIDA_ICMS S
   WHERE S.ID_NOTA_FISCAL = :ID_NOTA_FISCAL
     AND IFNULL(S.COD_SIT, '00') NOT IN ('02', '03', '04', '05')
     AND IFNULL(trim(S.MODELO), '') <> '65'
     AND trim(IFNULL(S.OBSERVACOES, '')) <> ''
)
SELECT LPAD(substr(CAST(CAST(T.ID_NOTA_FISCAL AS INTEGER) AS TEXT), -6), 6, '0') COD_INF,
       T.TXT TXT_COMPL,
       T.ID_NOTA_FISCAL ID_NOTA_FISCAL,
       CASE WHEN ROW_NUMBER() OVER (ORDER BY T.TXT) = 1 THEN 1 ELSE 0 END PRIMEIRA
  FROM TEXTOS T
 ORDER BY T.TXT
