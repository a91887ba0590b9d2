-- E115: for a company of the states that list their fund lines here (BA,
-- PB, AL, GO, MG, TO, AC, AP, AM, DF, MT, PR, RJ, RS), the assessment's
-- lines (TIPO 'P') on a history that goes to the EFD and is no reversal:
-- the fund lines (ORIGEM 'F' FEEF, 'U' FUNDERSUL) and the FUNDEINFRA lines
-- (ORIGEM 'I') of a history of TIPO 'T'. DESCR_COMPL_AJ is the line's
-- observation for a FEEF line, else the history's description.
SELECT I.CODIGO_AJUSTE COD_INF_ADIC,
       I.VALOR VL_INF_ADIC,
       CASE WHEN trim(I.ORIGEM) = 'F' THEN I.OBSERVACAO ELSE H.DESCRICAO END DESCR_COMPL_AJ
  FROM KORVA_FIS.APURACAO_ICMS A
  JOIN KORVA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = A.CODIGO_EMPRESA
  JOIN KORVA_FIS.APURACAO_ICMS_ITEM I ON I.ID_APURACAO_ICMS = A.ID_APURACAO_ICMS
  JOIN KORVA_FIS.HISTORICO_ICMS H ON H.ID_HISTORICO_ICMS = I.ID_HISTORICO_ICMS
 WHERE A.ID_APURACAO_ICMS = :ID_APURACAO_ICMS
   AND A.TIPO = 'P'
   AND trim(E.UF) IN ('BA', 'PB', 'AL', 'GO', 'MG', 'TO', 'AC', 'AP', 'AM', 'DF', 'MT', 'PR', 'RJ', 'RS')
   AND IFNULL(H.ESTORNO, 0) = 0
   AND IFNULL(H.EFD_GIA, 0) = 1
   AND /*BEGIN ORIGENS*/(trim(I.ORIGEM) IN ('F', 'U') OR (trim(I.ORIGEM) = 'I' AND H.TIPO = 'T'))/*END ORIGENS*/
 ORDER BY I.ID_APURACAO_ICMS_ITEM
