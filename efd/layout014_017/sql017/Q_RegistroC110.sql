-- C110: the complementary texts of the documents of EFD_NOTA_C100, in their
-- order (POSICAO): one line per document, the distinct observations of a
-- regular document's rows (exits of model 65 left out) in text order joined
-- by "; ", read for the documents the table marks OBSERVADA; an entry that
-- names referenced documents but has no observation gets "NOTA SUPRIMENTOS
-- REFERENCIADA". COD_INF is the document id's last six digits, the code 0450
-- gives the document's text, so a document has one line of its code.
-- Control columns: POSICAO, ID_NOTA_FISCAL, PRIMEIRA (1: the document's only
-- line, the referenced documents C113 to C116 stand under it).
-- A document's rows mostly repeat its observation: each distinct one is
-- cleaned once.
WITH TEXTOS AS (
  SELECT O.POSICAO, O.ID_NOTA_FISCAL,
         substr(replace(replace(trim(O.OBSERVACOES), char(13), ' '), char(10), ' '), 1, 247) TXT
    FROM (SELECT DISTINCT P.POSICAO, P.ID_NOTA_FISCAL, N.OBSERVACOES
            FROM EFD_NOTA_C100 P
           CROSS JOIN KORVA_FIS.V_NOTA_ENTRADA_ICMS N
           WHERE P.OBSERVADA = 1
             AND N.ID_NOTA_FISCAL = P.ID_NOTA_FISCAL
             AND IFNULL(N.COD_SIT, '00') NOT IN ('02', '03', '04', '05')) O
   WHERE trim(IFNULL(O.OBSERVACOES, '')) <> ''
/*BEGIN REFERENCIADAS*/  UNION
  SELECT P.POSICAO, P.ID_NOTA_FISCAL, 'NOTA SUPRIMENTOS REFERENCIADA'
    FROM EFD_NOTA_C100 P
   WHERE P.FONTE = 'E'
     AND P.CANCELADA = 0
     AND P.OBSERVADA = 0
     AND EXISTS (SELECT 1 FROM KORVA_MAT.NOTA_ENTRADA_DOCUMENTOS D
                  WHERE D.SEQUENCIAL_NOTA_ENTRADA = P.SEQUENCIAL_NOTA)
/*END REFERENCIADAS*/  UNION
  SELECT O.POSICAO, O.ID_NOTA_FISCAL,
         substr(replace(replace(trim(O.OBSERVACOES), char(13), ' '), char(10), ' '), 1, 247)
    FROM (SELECT DISTINCT P.POSICAO, P.ID_NOTA_FISCAL, S.OBSERVACOES
            FROM EFD_NOTA_C100 P
           CROSS JOIN KORVA_FIS.V_NOTA_SAIDA_ICMS S
           WHERE P.OBSERVADA = 1
             AND S.ID_NOTA_FISCAL = P.ID_NOTA_FISCAL
             AND IFNULL(S.COD_SIT, '00') NOT IN ('02', '03', '04', '05')
             AND IFNULL(trim(S.MODELO), '') <> '65') O
   WHERE trim(IFNULL(O.OBSERVACOES, '')) <> ''
)
SELECT LPAD(substr(CAST(CAST(T.ID_NOTA_FISCAL AS INTEGER) AS TEXT), -6), 6, '0') COD_INF,
       T.TXT TXT_COMPL,
       T.POSICAO POSICAO,
       T.ID_NOTA_FISCAL ID_NOTA_FISCAL,
       1 PRIMEIRA
  FROM (SELECT POSICAO, ID_NOTA_FISCAL, group_concat(TXT, '; ') TXT
          FROM (SELECT POSICAO, ID_NOTA_FISCAL, TXT FROM TEXTOS ORDER BY POSICAO, TXT)
         GROUP BY POSICAO, ID_NOTA_FISCAL) T
 ORDER BY T.POSICAO
