-- D101: the destination-state share of an interstate transport of models
-- '07' and '57' (:ID_NOTA_FISCAL), one line per document. The three amounts
-- are document totals carried on every row, so they are taken once, from
-- the rows that qualify (SITUACAO_NFE not 'C' or 'G', destination-state ICMS
-- above 0, internal destination rate above 0, participant in another state
-- than the company's :UF_EMPRESA), truncated to cents. An entry gives the
-- sender's total as VL_ICMS_UF_DEST and the destination's as VL_ICMS_UF_REM.
WITH LINHAS AS (
  SELECT S.TOTAL_FCP_UF_DESTINO FCP, S.TOTAL_ICMS_UF_DESTINO DEST, S.TOTAL_ICMS_UF_REMETENTE REM
    FROM KORVA_FIS.V_NOTA_SAIDA_ICMS S
   WHERE S.ID_NOTA_FISCAL = :ID_NOTA_FISCAL
     AND trim(S.MODELO) IN ('07', '57')
     AND IFNULL(S.SITUACAO_NFE, ' ') NOT IN ('C', 'G')
     AND S.TOTAL_ICMS_UF_DESTINO > 0
     AND S.ALIQUOTA_INTERNA_DESTINO > 0
     AND trim(S.UF) <> trim(:UF_EMPRESA)/*BEGIN ENTRADAS*/
  UNION ALL
  SELECT N.TOTAL_FCP_UF_DESTINO, N.TOTAL_ICMS_UF_REMETENTE, N.TOTAL_ICMS_UF_DESTINO
    FROM KORVA_FIS.V_NOTA_ENTRADA_ICMS N
   WHERE N.ID_NOTA_FISCAL = :ID_NOTA_FISCAL
     AND trim(N.MODELO) IN ('07', '57')
     AND IFNULL(N.SITUACAO_NFE, ' ') NOT IN ('C', 'G')
     AND N.TOTAL_ICMS_UF_DESTINO > 0
     AND N.ALIQUOTA_INTERNA_DESTINO > 0
     AND trim(N.UF) <> trim(:UF_EMPRESA)/*END ENTRADAS*/
)
SELECT TRUNC(IFNULL(MAX(L.FCP), 0), 2) VL_FCP_UF_DEST,
       TRUNC(IFNULL(MAX(L.DEST), 0), 2) VL_ICMS_UF_DEST,
       TRUNC(IFNULL(MAX(L.REM), 0), 2) VL_ICMS_UF_REM
  FROM LINHAS L
HAVING COUNT(*) > 0
