-- 1700: the run's companies' electronic notes issued in contingency (issue
-- form 2 or 5) whose category goes to the book and to C100, cancelled ones
-- included: entries (both dates set) by the later of their entry and issue
-- dates, exits by their issue date. One line per run of numbers of a series
-- (KORVA_NFE.SEQUENCIA_CONTINGENCIA gives the run's last number, the voided
-- numbers of the series included), issue form and authorization. COD_DISP
-- "02" for form 2, "01" for form 5; SER as C100 writes an NF-e's series (the
-- key's three positions); NUM_AUT the digits of the authorization of the
-- note's contingency parameters, "0" without one. Control column: SERIE.
WITH CAT AS (
  SELECT 0 TIPO, C.SEQUENCIAL_CATEGORIA_ENTRADA ID, C.LIVRO_FISCAL, C.EFD_REGISTROC100
    FROM KORVA_MAT.CATEGORIA_NOTA_ENTRADA C
  UNION ALL
  SELECT 1, C.ID_CATEGORIA, C.LIVRO_FISCAL, C.EFD_REGISTROC100 FROM KORVA_VEN.CATEGORIA_PEDIDO C
),
NOTAS AS (
  SELECT N.CODIGO_EMPRESA, trim(N.FORMA_EMISSAO) FORMA, trim(N.SERIE) SERIE,
         CAST(KORVA.SO_NUMERO(N.NUMERO) AS INTEGER) NUMERO, N.ID_PARAM_NFE_CONTINGENCIA ID_PARAMETRO
    FROM KORVA_NFE.NOTA_FISCAL N
    JOIN CAT ON CAT.TIPO = N.TIPO_DOCUMENTO AND CAT.ID = N.CATEGORIA
   WHERE N.CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM EFD_EMPRESA_RUN)
     AND trim(N.FORMA_EMISSAO) IN ('2', '5')
     AND CAT.LIVRO_FISCAL = 1 AND CAT.EFD_REGISTROC100 = 1
     AND ((N.TIPO_DOCUMENTO = 0 AND N.DATA_SAIDA_ENTRADA IS NOT NULL AND N.DATA_EMISSAO IS NOT NULL
           AND date(max(N.DATA_SAIDA_ENTRADA, N.DATA_EMISSAO)) BETWEEN date(:DATA_INICIAL) AND date(:DATA_FINAL))
          OR (N.TIPO_DOCUMENTO = 1 AND date(N.DATA_EMISSAO) BETWEEN date(:DATA_INICIAL) AND date(:DATA_FINAL)))
),
FAIXAS AS (
  SELECT N.*, KORVA_NFE.SEQUENCIA_CONTINGENCIA(date(:DATA_INICIAL), date(:DATA_FINAL), N.NUMERO, N.CODIGO_EMPRESA,
                                               N.SERIE, N.ID_PARAMETRO) FIM,
         COALESCE(NULLIF(KORVA.SO_NUMERO(P.NUMERO_AUTORIZACAO), ''), '0') NUM_AUT
    FROM NOTAS N
    LEFT JOIN KORVA_VEN.PARAMETROS_NFE_CONTINGENCIA P ON P.ID_PARAMETRO_CONTINGENCIA = N.ID_PARAMETRO
)
SELECT CASE WHEN F.FORMA = '2' THEN '02' ELSE '01' END COD_DISP,
       '55' COD_MOD,
       CASE WHEN F.SERIE GLOB '[0-9]*' AND NOT F.SERIE GLOB '*[^0-9]*' THEN substr('000' || F.SERIE, -3)
            ELSE F.SERIE END SER,
       NULL SUB,
       MIN(F.NUMERO) NUM_DOC_INI,
       F.FIM NUM_DOC_FIN,
       F.NUM_AUT NUM_AUT,
       F.SERIE SERIE
  FROM FAIXAS F
 GROUP BY F.FORMA, F.SERIE, F.FIM, F.NUM_AUT
 ORDER BY F.SERIE, MIN(F.NUMERO)
