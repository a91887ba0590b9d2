-- E111: the adjustment lines of the assessment (TIPO 'P') whose history goes
-- to the EFD (EFD_GIA 1), the same lines as E110 counts (the assessment's own
-- and its partials' typed ones, no copies of a partial's lines), each once,
-- and its switches for all, by the first of these rules a line meets, in rule
-- order; a line meeting two rules is written once. ORIGEM reads 'M',
-- TIPO_AJUSTE 'CP' and AUTOMATICO 0 when Null; the assessment's switches
-- read 0 when Null. Rules 1 to 7 leave out ORIGEM 'F', 'U' and 'I'.
--   1 lines typed by the user, history TIPO C, D or E
--   2 automatic lines of kind DI, EC, RE or EP, history TIPO C, D or E
--   3 automatic DIFAL lines (DA), history TIPO C, D or E, not extra-assessment
--   4 with DEVOLUCAO_SAIDA_E111 1 and DEVOLUCAO_SAIDA_CREDITO_E110 1: automatic
--     lines of a kind other than DA and EG on a credit reversal history
--   5 with DEVOLUCAO_SAIDA_E111 1 and DEVOLUCAO_SAIDA_CREDITO_E110 0: the same
--     on a debit history that is no reversal
--   6 with SAIDA_REGISTRO_E111 1: the same on a credit history that is no reversal
--   7 automatic lines of kind EG on a credit reversal history
--   8 for a company outside the states that list their fund lines in E115:
--     FEEF lines (ORIGEM 'F') typed by the user on a debit history that is
--     no reversal
-- DESCR_COMPL_AJ is the line's observation for a FEEF line, else the
-- history's description. Control column after the 4 fields:
-- ID_APURACAO_ICMS_ITEM (binds E112 and E113).
WITH AP AS (
  SELECT A.ID_APURACAO_ICMS,
         IFNULL(A.SAIDA_REGISTRO_E111, 0) SAIDA_E111,
         IFNULL(A.DEVOLUCAO_SAIDA_E111, 0) DEVOLUCAO_E111,
         IFNULL(A.DEVOLUCAO_SAIDA_CREDITO_E110, 0) DEVOLUCAO_CREDITO_E110,
         CASE WHEN trim(E.UF) IN ('BA', 'PB', 'AL', 'GO', 'MG', 'TO', 'AC', 'AP', 'AM', 'DF', 'MT', 'PR', 'RJ', 'RS')
              THEN 1 ELSE 0 END ESTADO_E115
    FROM KORVA_FIS.APURACAO_ICMS A
    LEFT JOIN KORVA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = A.CODIGO_EMPRESA
   WHERE A.ID_APURACAO_ICMS = :ID_APURACAO_ICMS
     AND A.TIPO = 'P'
),
LINHAS AS (
  SELECT I.ID_APURACAO_ICMS_ITEM, I.CODIGO_AJUSTE, I.VALOR, I.OBSERVACAO, H.DESCRICAO, H.TIPO,
         IFNULL(H.ESTORNO, 0) ESTORNO,
         IFNULL(H.EXTRA_APURACAO, 0) EXTRA,
         COALESCE(NULLIF(trim(I.ORIGEM), ''), 'M') ORIGEM,
         COALESCE(NULLIF(trim(I.TIPO_AJUSTE), ''), 'CP') TIPO_AJUSTE,
         IFNULL(I.AUTOMATICO, 0) AUTOMATICO,
         AP.SAIDA_E111, AP.DEVOLUCAO_E111, AP.DEVOLUCAO_CREDITO_E110, AP.ESTADO_E115
    FROM AP
    JOIN KORVA_FIS.APURACAO_ICMS_ITEM I
      ON I.ID_APURACAO_ICMS = AP.ID_APURACAO_ICMS
      OR (IFNULL(I.AUTOMATICO, 0) = 0
          AND I.ID_APURACAO_ICMS IN (SELECT R.ID_APURACAO_ICMS_PARCIAL FROM KORVA_FIS.RELACIONAMENTO_APURACAO_ICMS R
                                      WHERE R.ID_APURACAO_ICMS_PRINCIPAL = AP.ID_APURACAO_ICMS))
    JOIN KORVA_FIS.HISTORICO_ICMS H ON H.ID_HISTORICO_ICMS = I.ID_HISTORICO_ICMS
   WHERE /*BEGIN EFD_GIA*/IFNULL(H.EFD_GIA, 0) = 1
     AND /*END EFD_GIA*/I.ID_APURACAO_ICMS_ITEM_PARCIAL IS NULL
),
REGRAS AS (
  SELECT L.*,
         CASE
/*BEGIN REGRAS*/           WHEN L.ORIGEM IN ('F', 'U', 'I') THEN
             CASE WHEN L.ESTADO_E115 = 0 AND L.AUTOMATICO = 0 AND L.ORIGEM = 'F'
                       AND L.TIPO = 'D' AND L.ESTORNO = 0 THEN 8 END
           WHEN L.AUTOMATICO = 0 AND L.TIPO IN ('C', 'D', 'E') THEN 1
           WHEN L.AUTOMATICO = 1 AND L.TIPO_AJUSTE IN ('DI', 'EC', 'RE', 'EP') AND L.TIPO IN ('C', 'D', 'E') THEN 2
           WHEN L.AUTOMATICO = 1 AND L.TIPO_AJUSTE = 'DA' AND L.TIPO IN ('C', 'D', 'E') AND L.EXTRA = 0 THEN 3
           WHEN L.AUTOMATICO = 1 AND L.TIPO_AJUSTE NOT IN ('DA', 'EG') AND L.DEVOLUCAO_E111 = 1
                AND L.DEVOLUCAO_CREDITO_E110 = 1 AND L.TIPO = 'C' AND L.ESTORNO = 1 THEN 4
           WHEN L.AUTOMATICO = 1 AND L.TIPO_AJUSTE NOT IN ('DA', 'EG') AND L.DEVOLUCAO_E111 = 1
                AND L.DEVOLUCAO_CREDITO_E110 = 0 AND L.TIPO = 'D' AND L.ESTORNO = 0 THEN 5
           WHEN L.AUTOMATICO = 1 AND L.TIPO_AJUSTE NOT IN ('DA', 'EG') AND L.SAIDA_E111 = 1
                AND L.TIPO = 'C' AND L.ESTORNO = 0 THEN 6
           WHEN L.AUTOMATICO = 1 AND L.TIPO_AJUSTE = 'EG' AND L.TIPO = 'C' AND L.ESTORNO = 1 THEN 7
/*END REGRAS*/         END REGRA
    FROM LINHAS L
)
SELECT R.CODIGO_AJUSTE COD_AJ_APUR,
       /*BEGIN DESCR_FEEF*/CASE WHEN R.ORIGEM = 'F' THEN R.OBSERVACAO ELSE R.DESCRICAO END/*END DESCR_FEEF*/ DESCR_COMPL_AJ,
       R.VALOR VL_AJ_APUR,
       R.ID_APURACAO_ICMS_ITEM ID_APURACAO_ICMS_ITEM
  FROM REGRAS R
 WHERE R.REGRA IS NOT NULL
 ORDER BY R.REGRA, R.ID_APURACAO_ICMS_ITEM
