-- C855: the book observations with text of a regular coupon (:ID_NOTA_FISCAL),
-- by observation id: the fields of C855. COD_OBS: the observation id's last
-- six digits, the code register 0460 gives it; TXT_COMPL: the first 247
-- characters of the text, line breaks as blanks, trimmed.
SELECT LPAD(substr(CAST(CAST(O.ID_OBSERVACAO_LIVRO AS INTEGER) AS TEXT), -6), 6, '0') COD_OBS,
       substr(trim(replace(replace(O.DESCRICAO, char(13), ' '), char(10), ' ')), 1, 247) TXT_COMPL
  FROM KORVA_FIS.OBSERVACAO_LIVRO O
 WHERE O.ID_NOTA_FISCAL = :ID_NOTA_FISCAL
   AND trim(IFNULL(O.DESCRICAO, '')) <> ''
   AND EXISTS (SELECT 1 FROM KORVA_FIS.V_NOTA_SAIDA_ICMS S
                WHERE S.ID_NOTA_FISCAL = O.ID_NOTA_FISCAL
                  AND IFNULL(S.COD_SIT, '00') NOT IN ('02', '03', '04', '05'))
 ORDER BY O.ID_OBSERVACAO_LIVRO
