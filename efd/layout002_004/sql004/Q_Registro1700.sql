-- 1700: the period's contingency notes (EFD_NOTA_CONTINGENCIA, filled by
-- Q_IncluirNotasContingencia), one line per run of numbers of a series
-- (KORVA_NFE.SEQUENCIA_CONTINGENCIA gives the run's last number, the voided
-- numbers of the series included), issue form and authorization. COD_DISP
-- "02" for form 2, "01" for form 5; SER as C100 writes an NF-e's series (the
-- key's three positions); NUM_AUT the digits of the authorization of the
-- note's contingency parameters, "0" without one. Control column: SERIE.
WITH FAIXAS AS (
  SELECT N.*, KORVA_NFE.SEQUENCIA_CONTINGENCIA(date(:DATA_INICIAL), date(:DATA_FINAL), N.NUMERO, N.CODIGO_EMPRESA,
                                               N.SERIE, N.ID_PARAMETRO) FIM,
         COALESCE(NULLIF(KORVA.SO_NUMERO(P.NUMERO_AUTORIZACAO), ''), '0') NUM_AUT
    FROM EFD_NOTA_CONTINGENCIA N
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
