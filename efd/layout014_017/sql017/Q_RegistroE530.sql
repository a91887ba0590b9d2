-- E530: the IPI credit adjustments (histories of TIPO 'C' that are no
-- reversal) of the assessment and of its partial assessments; VL_AJ
-- truncated to cents, DESCR_AJ the observation without line breaks, tabs and
-- accents, trimmed, its first 250 characters.
WITH APURACOES AS (
  SELECT :ID_APURACAO_ICMS ID
  UNION
  SELECT R.ID_APURACAO_ICMS_PARCIAL
    FROM KORVA_FIS.RELACIONAMENTO_APURACAO_ICMS R
   WHERE R.ID_APURACAO_ICMS_PRINCIPAL = :ID_APURACAO_ICMS
)
SELECT '1' IND_AJ,
       TRUNC(IFNULL(I.VALOR, 0), 2) VL_AJ,
       I.CODIGO_AJUSTE COD_AJ,
       '9' IND_DOC,
       NULL NUM_DOC,
       substr(trim(KORVA.TIRA_ACENTO(replace(replace(replace(I.OBSERVACAO, char(13), ''), char(10), ''), char(9), ''))),
              1, 250) DESCR_AJ
  FROM KORVA_FIS.APURACAO_IPI_ITEM I
  JOIN KORVA_FIS.HISTORICO_IPI H ON H.ID_HISTORICO_IPI = I.ID_HISTORICO_IPI
 WHERE I.ID_APURACAO_IPI IN (SELECT ID FROM APURACOES)
   AND H.TIPO = 'C'
   AND IFNULL(H.ESTORNO, 0) = 0
 ORDER BY I.ID_APURACAO_IPI, I.ID_APURACAO_IPI_ITEM
