-- D195: the book observations with text of a regular transport document
-- (:ID_NOTA_FISCAL), in observation order: the fields of D195, COD_OBS and
-- text as 0460 gives them (the text's first 247 characters, line breaks as
-- blanks, trimmed), then the control columns ID_NOTA_FISCAL (binds D197) and
-- ORDEM, 1 on the document's first observation (the adjustments of D197
-- follow that one only).
SELECT LPAD(substr(CAST(CAST(O.ID_OBSERVACAO_LIVRO AS INTEGER) AS TEXT), -6), 6, '0') COD_OBS,
       substr(trim(replace(replace(O.DESCRICAO, char(13), ' '), char(10), ' ')), 1, 247) TXT_COMPL,
       O.ID_NOTA_FISCAL ID_NOTA_FISCAL,
       ROW_NUMBER() OVER (ORDER BY O.ID_OBSERVACAO_LIVRO) ORDEM
  FROM KORVA_FIS.OBSERVACAO_LIVRO O
 WHERE O.ID_NOTA_FISCAL = :ID_NOTA_FISCAL
   AND trim(replace(replace(IFNULL(O.DESCRICAO, ''), char(13), ' '), char(10), ' ')) <> ''
   AND (EXISTS (SELECT 1 FROM KORVA_FIS.V_NOTA_SAIDA_ICMS S
                 WHERE S.ID_NOTA_FISCAL = O.ID_NOTA_FISCAL AND IFNULL(S.COD_SIT, '00') NOT IN ('02', '03', '04', '05'))
        OR EXISTS (SELECT 1 FROM KORVA_FIS.V_NOTA_ENTRADA_ICMS N
                    WHERE N.ID_NOTA_FISCAL = O.ID_NOTA_FISCAL AND IFNULL(N.COD_SIT, '00') NOT IN ('02', '03', '04', '05')))
 ORDER BY O.ID_OBSERVACAO_LIVRO
