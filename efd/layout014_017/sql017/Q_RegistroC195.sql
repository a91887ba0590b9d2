-- C195: the book observations of the documents of EFD_NOTA_C100, in their
-- order (POSICAO): per regular document (exits of model 65 left out) the
-- DIFAL text first, then the FUNDERSUL text, then the others.
-- COD_OBS is the observation id's last six digits, the code 0460 gives it.
-- Control columns after the fields: POSICAO, ORDEM, ID_NOTA_FISCAL and
-- PRIMEIRA (1 on the document's first line: the adjustments C197 follow it alone).
WITH OBSERVACOES AS (
  SELECT P.POSICAO, O.ID_OBSERVACAO_LIVRO, O.ID_NOTA_FISCAL,
         substr(trim(replace(replace(O.DESCRICAO, char(13), ' '), char(10), ' ')), 1, 247) TXT,
         CASE WHEN instr(O.DESCRICAO, 'Dif. Aliquota no vr de') > 0 THEN 'MS70000001'
              WHEN trim(O.DESCRICAO) = 'Recolhimento da contribuição destinada ao FUNDERSUL' THEN 'MS70000002'
              ELSE 'OUTROS' END ORDEM
    FROM EFD_NOTA_C100 P
   CROSS JOIN KORVA_FIS.OBSERVACAO_LIVRO O
   WHERE O.ID_NOTA_FISCAL = P.ID_NOTA_FISCAL
     AND trim(IFNULL(O.DESCRICAO, '')) <> ''
     AND (EXISTS (SELECT 1 FROM KORVA_FIS.V_NOTA_ENTRADA_ICMS N
                   WHERE N.ID_NOTA_FISCAL = O.ID_NOTA_FISCAL
                     AND IFNULL(N.COD_SIT, '00') NOT IN ('02', '03', '04', '05'))
          OR EXISTS (SELECT 1 FROM KORVA_FIS.V_NOTA_SAIDA_ICMS S
                      WHERE S.ID_NOTA_FISCAL = O.ID_NOTA_FISCAL
                        AND IFNULL(S.COD_SIT, '00') NOT IN ('02', '03', '04', '05')
                        AND IFNULL(trim(S.MODELO), ' ') <> '65'))
)
SELECT LPAD(substr(CAST(CAST(O.ID_OBSERVACAO_LIVRO AS INTEGER) AS TEXT), -6), 6, '0') COD_OBS,
       O.TXT TXT_COMPL,
       O.POSICAO POSICAO,
       O.ORDEM ORDEM,
       O.ID_NOTA_FISCAL ID_NOTA_FISCAL,
       CASE WHEN ROW_NUMBER() OVER (PARTITION BY O.POSICAO ORDER BY O.ORDEM, O.ID_OBSERVACAO_LIVRO) = 1 THEN 1 ELSE 0 END
         PRIMEIRA
  FROM OBSERVACOES O
 ORDER BY O.POSICAO, O.ORDEM, O.ID_OBSERVACAO_LIVRO
