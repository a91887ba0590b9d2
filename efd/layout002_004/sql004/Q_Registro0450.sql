-- 0450: the texts C110, C500 and D500 write: the notes of the run's companies of
-- the period (entries dated by the later of their entry and issue dates,
-- exits by their issue date) whose category goes to the book and to 0450,
-- and to C110 when issued by a third party or of a coupon-note exit
-- category, not cancelled or denied; or to C500 when of a positive total,
-- not cancelled, and an entry unless the company's profile is not "B", in
-- a month with a C100 document (bills stand only beside one); or to D500
-- when not cancelled, and an entry unless the company's profile is not
-- "B"; under the last six digits of the note's id.
WITH CAT AS (
  SELECT 0 TIPO, C.SEQUENCIAL_CATEGORIA_ENTRADA ID, C.LIVRO_FISCAL, C.EFD_REGISTROC110, C.EFD_REGISTRO0450,
         0 EFD_REGISTROC114, C.EFD_REGISTROC500, C.EFD_REGISTROC100, C.EFD_REGISTROD500
    FROM KORVA_MAT.CATEGORIA_NOTA_ENTRADA C
  UNION ALL
  SELECT 1, C.ID_CATEGORIA, C.LIVRO_FISCAL, C.EFD_REGISTROC110, C.EFD_REGISTRO0450, C.EFD_REGISTROC114,
         C.EFD_REGISTROC500, C.EFD_REGISTROC100, C.EFD_REGISTROD500
    FROM KORVA_VEN.CATEGORIA_PEDIDO C
),
T AS (
  SELECT substr(printf('%06d', N.ID_NOTA_FISCAL), -6) COD_INF,
         /*BEGIN TEXTO*/trim(substr(KORVA.TIRA_ACENTO(replace(replace(N.INF_COMPLEMENTARES, char(13), ''), char(10), '')), 1, 247))/*END TEXTO*/ TXT
    FROM KORVA_NFE.NOTA_FISCAL N
    JOIN CAT ON CAT.TIPO = N.TIPO_DOCUMENTO AND CAT.ID = N.CATEGORIA
   WHERE CAT.EFD_REGISTRO0450 = 1 AND CAT.LIVRO_FISCAL = 1
     AND N.CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM EFD_EMPRESA_RUN)
     AND CASE WHEN N.TIPO_DOCUMENTO = 0 THEN /*BEGIN DATA_ENTRADA*/max(date(N.DATA_SAIDA_ENTRADA), date(N.DATA_EMISSAO))/*END DATA_ENTRADA*/
              ELSE date(N.DATA_EMISSAO) END BETWEEN date(:DATA_INICIAL) AND date(:DATA_FINAL)
     AND ((CAT.EFD_REGISTROC110 = 1
           AND /*BEGIN EMITENTE_C110*/(N.EMITENTE = 1 OR (N.TIPO_DOCUMENTO = 1 AND CAT.EFD_REGISTROC114 = 1))/*END EMITENTE_C110*/
           AND IFNULL(N.SITUACAO, '') <> 'C' AND NOT (IFNULL(N.SITUACAO, '') = 'G' AND N.EMITENTE = 0))
       OR (CAT.EFD_REGISTROC500 = 1 AND /*BEGIN CONTA_C500*/N.VALOR_TOTAL > 0/*END CONTA_C500*/ AND IFNULL(N.SITUACAO, '') <> 'C'
           AND (N.TIPO_DOCUMENTO = 0
                OR IFNULL((SELECT NULLIF(trim(E.PERFIL_EFD), '') FROM KORVA_FIS.EMPRESA E
                            WHERE E.CODIGO_EMPRESA = :CODIGO_EMPRESA), 'B') <> 'B')
           AND EXISTS (SELECT 1 FROM KORVA_NFE.NOTA_FISCAL D
                         JOIN CAT CD ON CD.TIPO = D.TIPO_DOCUMENTO AND CD.ID = D.CATEGORIA
                        WHERE CD.EFD_REGISTROC100 = 1 AND CD.LIVRO_FISCAL = 1
                          AND D.CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM EFD_EMPRESA_RUN)
                          AND CASE WHEN D.TIPO_DOCUMENTO = 0 THEN /*BEGIN DATA_ENTRADA_D*/max(date(D.DATA_SAIDA_ENTRADA), date(D.DATA_EMISSAO))/*END DATA_ENTRADA_D*/
                                   ELSE date(D.DATA_EMISSAO) END BETWEEN date(:DATA_INICIAL) AND date(:DATA_FINAL)))
       OR (CAT.EFD_REGISTROD500 = 1 AND IFNULL(N.SITUACAO, '') <> 'C'
           AND (N.TIPO_DOCUMENTO = 0
                OR IFNULL((SELECT NULLIF(trim(E.PERFIL_EFD), '') FROM KORVA_FIS.EMPRESA E
                            WHERE E.CODIGO_EMPRESA = :CODIGO_EMPRESA), 'B') <> 'B')))
)
SELECT DISTINCT '0450' REG, T.COD_INF COD_INF, T.TXT TXT
  FROM T
 WHERE IFNULL(T.TXT, '') <> ''
 ORDER BY T.COD_INF
