-- 0460: the observations the analytic lines C190 name, under the last six
-- digits of the note's id, with the note's text (as 0450 writes it): the
-- entries of the run's companies of the period (dated by their entry date,
-- or their issue date when that is later) whose category goes to the book,
-- to C100, C190 and 0460, neither cancelled nor denied; and the notes whose
-- ids the lines naming an observation gave key 3 (C320, C390, D590), of a
-- category that goes to the book and to 0460, not cancelled. Only notes with
-- a text.
WITH T AS (
  /*BEGIN ENTRADAS*/SELECT N.ID_NOTA_FISCAL, N.INF_COMPLEMENTARES
    FROM KORVA_NFE.NOTA_FISCAL N
    JOIN KORVA_MAT.CATEGORIA_NOTA_ENTRADA C ON C.SEQUENCIAL_CATEGORIA_ENTRADA = N.CATEGORIA
   WHERE N.TIPO_DOCUMENTO = 0
     AND C.EFD_REGISTRO0460 = 1 AND C.LIVRO_FISCAL = 1 AND C.EFD_REGISTROC100 = 1 AND C.EFD_REGISTROC190 = 1
     AND N.CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM EFD_EMPRESA_RUN)
     AND IFNULL(max(date(N.DATA_SAIDA_ENTRADA), date(N.DATA_EMISSAO)), date(N.DATA_SAIDA_ENTRADA))
         BETWEEN date(:DATA_INICIAL) AND date(:DATA_FINAL)
     AND IFNULL(N.SITUACAO, '') <> 'C' AND NOT (IFNULL(N.SITUACAO, '') = 'G' AND N.EMITENTE = 0)
  UNION ALL/*END ENTRADAS*/
  SELECT N.ID_NOTA_FISCAL, N.INF_COMPLEMENTARES
    FROM KORVA_NFE.NOTA_FISCAL N
    JOIN (SELECT 0 TIPO, C.SEQUENCIAL_CATEGORIA_ENTRADA ID, C.LIVRO_FISCAL, C.EFD_REGISTRO0460
            FROM KORVA_MAT.CATEGORIA_NOTA_ENTRADA C
          UNION ALL
          SELECT 1, C.ID_CATEGORIA, C.LIVRO_FISCAL, C.EFD_REGISTRO0460 FROM KORVA_VEN.CATEGORIA_PEDIDO C) C
      ON C.TIPO = N.TIPO_DOCUMENTO AND C.ID = N.CATEGORIA
   WHERE C.EFD_REGISTRO0460 = 1 AND C.LIVRO_FISCAL = 1
     AND IFNULL(N.SITUACAO, '') <> 'C'
     AND N.ID_NOTA_FISCAL IN (SELECT K.NUMERO FROM KORVA.CLAUSULA_IN K WHERE K.CHAVE = 3)
),
O AS (
  SELECT substr(printf('%06d', T.ID_NOTA_FISCAL), -6) COD_OBS,
         trim(substr(KORVA.TIRA_ACENTO(replace(replace(T.INF_COMPLEMENTARES, char(13), ''), char(10), '')), 1, 247)) TXT
    FROM T
)
SELECT DISTINCT '0460' REG, O.COD_OBS COD_OBS, O.TXT TXT
  FROM O
 WHERE IFNULL(O.TXT, '') <> ''
 ORDER BY O.COD_OBS
