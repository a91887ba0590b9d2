-- 0460: the book observations of the regular documents of C100, D100 and
-- C800, every one that C195, D195, C855 or C895 can name (those lines do not
-- look at OBSERVACOES_LIVROS, so neither does this list). COD_OBS: the
-- observation id's last six digits; the largest text when a code repeats.
-- Control column after the 3 fields: ID_NOTA_FISCAL, always 0.
-- Entries are in the period by the later of their entry and emission dates,
-- exits by their emission date (model "65" left out). C100's documents come
-- from EFD_NOTA_C100 (entries by their entry date), with the C100 entries
-- the entry date leaves out and the later date takes in from
-- EFD_ENTRADA_EMITIDA_DEPOIS (Q_EntradasEmitidasDepois).
WITH NOTAS AS (
  SELECT P.ID_NOTA_FISCAL
    FROM EFD_NOTA_C100 P
   WHERE P.FONTE = 'E' AND P.CANCELADA = 0
     AND max(P.DATA_ENT, P.DATA_EMI) BETWEEN :DATA_INICIAL AND :DATA_FINAL
  UNION
  SELECT D.ID_NOTA_FISCAL
    FROM EFD_ENTRADA_EMITIDA_DEPOIS D
  UNION
  SELECT N.ID_NOTA_FISCAL
    FROM KORVA_FIS.V_NOTA_ENTRADA_ICMS N
   WHERE N.CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM EFD_EMPRESA_RUN)
     AND substr(max(IFNULL(N.DATA_SAIDA_ENTRADA, N.DATA_EMISSAO), IFNULL(N.DATA_EMISSAO, N.DATA_SAIDA_ENTRADA)), 1, 10)
         BETWEEN :DATA_INICIAL AND :DATA_FINAL
     AND /*BEGIN REGISTROS_N*/N.REGISTRO_EFD IN ('D100', 'C800')/*END REGISTROS_N*/
     AND IFNULL(N.COD_SIT, '00') NOT IN ('02', '03', '04', '05')
  UNION
  SELECT P.ID_NOTA_FISCAL
    FROM EFD_NOTA_C100 P
   WHERE P.FONTE = 'S' AND P.CANCELADA = 0 AND IFNULL(P.MODELO, '') <> '65'
  UNION
  SELECT S.ID_NOTA_FISCAL
    FROM KORVA_FIS.V_NOTA_SAIDA_ICMS S
   WHERE S.CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM EFD_EMPRESA_RUN)
     AND S.DATA_EMISSAO >= :DATA_INICIAL AND S.DATA_EMISSAO < date(:DATA_FINAL, '+1 day')
     AND /*BEGIN REGISTROS_S*/S.REGISTRO_EFD IN ('D100', 'C800')/*END REGISTROS_S*/
     AND IFNULL(S.COD_SIT, '00') NOT IN ('02', '03', '04', '05')
     AND IFNULL(S.MODELO, '') <> '65'
),
TEXTOS AS (
  SELECT LPAD(substr(CAST(CAST(O.ID_OBSERVACAO_LIVRO AS INTEGER) AS TEXT), -6), 6, '0') COD_OBS,
         substr(trim(replace(replace(O.DESCRICAO, char(13), ' '), char(10), ' ')), 1, 247) TXT
    FROM KORVA_FIS.OBSERVACAO_LIVRO O
   WHERE O.ID_NOTA_FISCAL IN (SELECT ID_NOTA_FISCAL FROM NOTAS)
)
SELECT COD_OBS, MAX(TXT) TXT, 0 ID_NOTA_FISCAL
  FROM TEXTOS
 WHERE IFNULL(TXT, '') <> ''
 GROUP BY COD_OBS
 ORDER BY COD_OBS
